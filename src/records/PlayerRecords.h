#pragma once

#include <QString>

#include "ClubFile.h"
#include "TableEffects.h"

namespace vantor {

// The player the login window has let in. The records find him by name: his
// slot may change while he plays (another copy of the game in the same
// folder, or his own first game).
struct PlayerProfile {
  int Slot = NewPlayerSlot;  // 1..5 a profile of the club file, 6 a new player
  QString Name;
  QString Password;
};

// What the game needs of the player when a game starts: his cycle score,
// games and rating so far (nothing yet for a new player).
PlayerStanding LoadPlayerProfile(const ClubFile& club, const PlayerProfile& player);

// After a finished club game the player's profile goes back into the club
// file with the game counted in it; at a cycle end its score competes for
// the elite club first. The place reached and the cycle score are what the
// end-of-cycle window shows.
struct ClubOutcome {
  QString Message;  // for an error box, empty when all went well
  int Place = 0;
  int CycleScore = 0;
};
ClubOutcome RecordClub(ClubFile& club, const PlayerProfile& player, const FinishedGame& game);

// Leaving a game before its end costs the player his profile.
QString AbandonProfile(ClubFile& club, const PlayerProfile& player);

}  // namespace vantor
