#pragma once

#include <QString>
#include <vector>

#include "LoginDialog.h"
#include "PlayerRecords.h"

class QWidget;

namespace vantor {

// The player at the table and his records: who got in through the login
// window, and what his finished or abandoned game does to the club file and
// the history. Failures to write are shown and never stop the game's end.
class PlayerSession {
 public:
  // The login window for a profile button (1..5) or "New Player" (6); true
  // when the player got in and his game may start. A button of an empty
  // slot lets a new player in. In LAN mode `openLan` opens the game the
  // player chose; the port he used becomes the settings' server port.
  bool Login(int slot, bool lanMode, const LanOpener& openLan, QWidget* parent);

  // The club account plays: its nick goes into the history.
  void PlayAsAccount(const QString& nick);

  const PlayerProfile& Player() const { return player_; }
  bool LanMode() const { return lanMode_; }

  // The player's record as a new game starts.
  PlayerStanding LoadPlayerProfile() const;
  // `lanPeople`: the people at a LAN table, server first; a LAN game is
  // recorded under all their names.
  void RecordHistory(const FinishedGame& game, const std::vector<QString>& lanPeople);
  void RecordClub(const FinishedGame& game);
  // The club place and cycle score of the last recorded game.
  const ClubOutcome& LastOutcome() const { return outcome_; }
  // Leaving a game before its end costs the player his profile.
  void AbandonProfile();

 private:
  ClubFile& Club() const;

  PlayerProfile player_;
  bool lanMode_ = false;
  ClubOutcome outcome_;
};

}  // namespace vantor
