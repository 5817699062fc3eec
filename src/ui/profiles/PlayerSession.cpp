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
  TFormPassword form(club, slot, lanMode, lastTypedName_, openLan,
                     {lastAddress_, settings.ServerPort}, parent);
  const bool accepted = form.exec() == QDialog::Accepted;
  lastTypedName_ = form.LastTypedName();
  lastAddress_ = form.LastPlace().Address;
  settings.ServerPort = form.LastPlace().Port;
  if (!accepted) return false;
  player_ = form.Player();
  lanMode_ = lanMode;
  return true;
}

PlayerStanding PlayerSession::LoadPlayerProfile() const {
  return vantor::LoadPlayerProfile(Club(), player_);
}

void PlayerSession::RecordHistory(const FinishedGame& game) {
  const HistoryKind kind = lanMode_ ? HistoryKind::Lan : HistoryKind::Local;
  ShowRecordNotice(SaveHistory(ProgramFolder(), {HistoryEntry(player_.Name, game, kind)}));
}

void PlayerSession::RecordClub(const FinishedGame& game) {
  outcome_ = vantor::RecordClub(Club(), player_, game);
  ShowRecordNotice(outcome_.Message);
}

void PlayerSession::AbandonProfile() { ShowRecordNotice(vantor::AbandonProfile(Club(), player_)); }

}  // namespace vantor
