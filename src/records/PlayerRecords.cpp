#include "PlayerRecords.h"

namespace vantor {

PlayerStanding LoadPlayerProfile(const ClubFile& club, const PlayerProfile& player) {
  const std::optional<ClubProfile> profile = club.Profile(player.Name);
  if (!profile) return {player.Name.trimmed().toStdString(), 0, 0, 0.0};
  return {profile->Name.toStdString(), profile->CycleScore, profile->Games, profile->Rating};
}

ClubOutcome RecordClub(ClubFile& club, const PlayerProfile& player, const FinishedGame& game) {
  const ClubProfile profile{player.Name, game.Rating, game.GamesCounter, game.ScoreAfter,
                            player.Password};
  const ClubStore store = club.ReplaceProfile(profile, game.EndOfCycle);
  return {store.Message, store.Place, game.ScoreAfter};
}

QString AbandonProfile(ClubFile& club, const PlayerProfile& player) {
  return club.DeleteProfile(player.Name);
}

}  // namespace vantor
