#include "PlayerSession.h"

#include "ClubFiles.h"
#include "History.h"
#include "ProgramFolder.h"
#include "RecordNotice.h"
#include "TFormPassword.h"

namespace vantor {

ClubFile& PlayerSession::Club() const { return ClubFileFor(lanMode_); }

bool PlayerSession::Login(int slot, bool lanMode, QWidget* parent) {
  ClubFile& club = ClubFileFor(lanMode);
  if (slot != NewPlayerSlot && !club.Profile(slot)) slot = NewPlayerSlot;
  TFormPassword form(club, slot, lanMode, lastTypedName_, parent);
  const bool accepted = form.exec() == QDialog::Accepted;
  lastTypedName_ = form.LastTypedName();
  if (!accepted) return false;
  player_ = form.Player();
  lanMode_ = lanMode;
  return true;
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
