#include <gtest/gtest.h>

#include "ClubBuilder.h"
#include "GameEnd.h"
#include "History.h"
#include "PlayerRecords.h"
#include "ProgramFolder.h"
#include "QtPrinters.h"
#include "RecordFolder.h"
#include "SelfPlay.h"

namespace vantor {
namespace {

using testing_support::FileBytes;
using testing_support::Profile;
using testing_support::RecordFolder;
using testing_support::SealedClub;

// The records side of a table, as the window wires it.
class RecordsEffects : public TableEffects {
 public:
  explicit RecordsEffects(ClubFile& club) : club_(club) {}

  PlayerProfile Player{NewPlayerSlot, "Tester", "pw"};
  std::vector<ClubOutcome> CycleEnds;
  ClubOutcome LastOutcome;

  PlayerStanding LoadPlayerProfile() override { return vantor::LoadPlayerProfile(club_, Player); }
  std::uint32_t ShuffleSeed() override { return seed_++; }
  void RecordHistory(const FinishedGame& game) override {
    SaveHistory(ProgramFolder(), {HistoryEntry(Player.Name, game, HistoryKind::Local)});
  }
  void RecordClub(const FinishedGame& game) override {
    LastOutcome = vantor::RecordClub(club_, Player, game);
  }
  void ShowEndOfCycle(const FinishedGame&) override { CycleEnds.push_back(LastOutcome); }
  void AbandonProfile() override { vantor::AbandonProfile(club_, Player); }

 private:
  ClubFile& club_;
  std::uint32_t seed_ = 7;
};

class PlayerRecordsTest : public testing::Test {
 protected:
  PlayerRecordsTest() {
    folder.Write(ComputerClubFileName,
                 FileBytes(SealedClub({Profile("Anna", 50.0, 3), Profile("Bob", -50.0, 7)})));
    club.VerifyClubFile();
  }
  // Where the menu would show the player now.
  int SlotOf(const QString& name) const {
    for (int slot = 1; slot <= ProfileSlotCount; ++slot) {
      if (const auto profile = club.Profile(slot); profile && profile->Name == name) return slot;
    }
    return NewPlayerSlot;
  }

  RecordFolder folder;
  ClubFile club{ProgramFile(ComputerClubFileName)};
  RecordsEffects effects{club};
  Table table;
};

TEST_F(PlayerRecordsTest, TwentyGamesMakeACycleThatCompetesForTheClub) {
  double rating = 0.0;
  int cycleScore = 0;
  for (int game = 1; game <= 21; ++game) {
    SCOPED_TRACE(game);
    effects.Player.Slot = SlotOf("Tester");
    ASSERT_EQ(effects.Player.Slot == NewPlayerSlot, game == 1);
    PlayWholeGame(table, effects);
    ASSERT_EQ(table.State.GamesCounter, game);
    ASSERT_EQ(table.State.ScoreBefore, cycleScore);
    ASSERT_TRUE(effects.LastOutcome.Message.isEmpty());
    rating = RatingAfter(game, table.State.GameResult, rating);
    cycleScore = game % CycleLength == 0 ? 0 : table.State.ScoreAfter;

    const ClubProfile profile = *club.Profile(SlotOf("Tester"));
    EXPECT_EQ(profile.Games, game);  // counts on through the cycle end
    EXPECT_EQ(profile.CycleScore, cycleScore);
    EXPECT_NEAR(profile.Rating, rating, 1e-6);
    EXPECT_TRUE(PasswordMatches(profile, "pw"));
  }
  ASSERT_EQ(effects.CycleEnds.size(), 1u);
  const ClubOutcome& end = effects.CycleEnds[0];
  // The members score 1000, 900, ... 100.
  const int expectedPlace = end.CycleScore >= 1000 ? 1
                            : end.CycleScore < 100 ? 0
                                                   : 11 - end.CycleScore / 100;
  EXPECT_EQ(end.Place, expectedPlace);
  if (end.Place > 0) {
    EXPECT_EQ(ReadClubLine((*club.Read())[FirstClubLine + end.Place - 2]).Name, "Tester");
  }
  // Every game is in the history.
  const std::vector<HistoryRow> history = ReadHistoryFile(ProgramFolder(), 1);
  ASSERT_EQ(history.size(), 21u);
  EXPECT_EQ(history.back().Player, "Tester");
  EXPECT_EQ(history.back().Result, QString::number(table.State.GameResult));
  EXPECT_EQ(history.back().Rating.toStdString(), HistoryRating(rating));
  // The other profiles are still there, ordered by rating.
  EXPECT_EQ(club.Profile(1)->Name, "Anna");
  EXPECT_EQ(club.Profile(3)->Name, "Bob");
}

TEST_F(PlayerRecordsTest, LeavingAGameCostsTheProfile) {
  effects.Player = {1, "Anna", "pw"};
  const PlayerStanding standing = vantor::LoadPlayerProfile(club, effects.Player);
  EXPECT_EQ(standing.Name, "Anna");
  EXPECT_EQ(standing.Games, 3);
  EXPECT_EQ(standing.Rating, 50.0);
  EXPECT_TRUE(AbandonProfile(club, effects.Player).isEmpty());
  EXPECT_EQ(club.Profile(1)->Name, "Bob");
  EXPECT_EQ(club.Profile(2), std::nullopt);

  // A new player has no profile to lose.
  const QByteArray before = folder.Read(ComputerClubFileName);
  EXPECT_TRUE(AbandonProfile(club, {NewPlayerSlot, "Zed", ""}).isEmpty());
  EXPECT_EQ(folder.Read(ComputerClubFileName), before);
}

}  // namespace
}  // namespace vantor
