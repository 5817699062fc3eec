// LAN games: the login window opens one through the wait window, the game's
// routines then run with the session's effects, and a peer's message or
// departure is passed on to the screens.
#include "GameDriver.h"
#include "LanClient.h"
#include "LanServer.h"
#include "LanWaitDialog.h"
#include "NoticeBox.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {

LanSession* GameDriver::Lan() const {
  if (lanServer_) return &lanServer_->Session();
  if (lanClient_) return &lanClient_->Session();
  return nullptr;
}

TableEffects& GameDriver::GameEffects() {
  LanSession* lan = Lan();
  return lan != nullptr ? lan->Effects() : *this;
}

// Never called from inside the session's own handlers: the session goes with it.
void GameDriver::CloseLanGame() {
  lanServer_.reset();
  lanClient_.reset();
}

bool GameDriver::OpenLanGame(const LanEntry& entry) {
  CloseLanGame();
  const std::string name = entry.Name.toStdString();
  LanEvents& events = *this;
  if (entry.Role == ServerRole) {
    lanServer_ = std::make_unique<LanServer>(table_, *this, events);
    if (!lanServer_->Listen(entry.Port, name)) {
      CloseLanGame();
      ShowNotice(UiText(texts::ThisPortCannotBeOpened), {}, {}, dialogParent_);
      return false;
    }
  } else {
    lanClient_ = std::make_unique<LanClient>(table_, *this, events);
    lanClient_->Connect(entry.Address, entry.Port, name);
  }
  LanWaitDialog wait(*Lan(), dialogParent_);
  waitDialog_ = &wait;
  const bool start = wait.exec() == QDialog::Accepted;
  waitDialog_ = nullptr;
  if (!start) CloseLanGame();
  return start;
}

void GameDriver::WaitChanged() {
  if (waitDialog_ != nullptr) waitDialog_->WaitChanged();
}

void GameDriver::Seated() {
  // The client's table opens right after this, under the closing windows.
  table_.MenuUp = false;
  if (waitDialog_ != nullptr) waitDialog_->Seated();
}

void GameDriver::ChatChanged() { emit ChatStripChanged(); }

void GameDriver::TableChanged() { ApplyControls(); }

void GameDriver::GameInterrupted() {
  ApplyControls();
  emit Interrupted();
}

}  // namespace vantor
