#include "PlayerSession.h"

#include "ClubFiles.h"
#include "History.h"
#include "ProgramFolder.h"
#include "RecordNotice.h"
#include "Settings.h"

namespace vantor {

ClubFile& PlayerSession::Club() const { return ClubFileFor(lanMode_); }

bool PlayerSession::Login(int slot, bool lanMode, const LanOpener& openLan, QWidget* parent) {
  ClubFile& club = ClubFileFor(lanMode);
  if (slot != NewPlayerSlot && !club.Profile(slot)) slot = NewPlayerSlot;
  Settings& settings = CurrentSettings();
  // A client's table opens inside the opener, as its seat comes, and loads
  // the player's record then: he must be the session's player by that time.
  const LoginDialog* shown = nullptr;
  LanOpener letIn;
  if (openLan) {
    letIn = [&](const LanEntry& entry) {
      player_ = shown->Player();
      lanMode_ = lanMode;
      return openLan(entry);
    };
  }
  // The settings file keeps the last name, address and port from one run to the next.
  LoginDialog form(club, slot, lanMode, settings.PlayerName, letIn,
                   {settings.ServerAddress, settings.ServerPort}, parent);
  shown = &form;
  const bool accepted = form.exec() == QDialog::Accepted;
  settings.PlayerName = form.LastTypedName();
  settings.ServerAddress = form.LastPlace().Address;
  settings.ServerPort = form.LastPlace().Port;
  if (!accepted) return false;
  player_ = form.Player();
  lanMode_ = lanMode;
  return true;
}

void PlayerSession::PlayAsAccount(const QString& nick) {
  player_ = {NewPlayerSlot, nick, {}};
  lanMode_ = false;
}

PlayerStanding PlayerSession::LoadPlayerProfile() const {
  return vantor::LoadPlayerProfile(Club(), player_);
}

void PlayerSession::RecordHistory(const FinishedGame& game, const std::vector<QString>& lanPeople) {
  const HistoryKind kind = lanMode_ ? HistoryKind::Lan : HistoryKind::Local;
  const QString name =
      lanMode_ ? LanHistoryName(lanPeople, static_cast<int>(lanPeople.size())) : player_.Name;
  ShowRecordNotice(SaveHistory(ProgramFolder(), {HistoryEntry(name, game, kind)}));
}

void PlayerSession::RecordClub(const FinishedGame& game) {
  outcome_ = vantor::RecordClub(Club(), player_, game);
  ShowRecordNotice(outcome_.Message);
}

void PlayerSession::AbandonProfile() { ShowRecordNotice(vantor::AbandonProfile(Club(), player_)); }

}  // namespace vantor
