#include <gtest/gtest.h>

#include "GameEnd.h"
#include "TableBuilder.h"

namespace vantor {
namespace {

using testing_support::RecordingEffects;

struct RatingCase {
  int games;
  int result;
  double rating;
  double expected;
};

void PrintTo(const RatingCase& c, std::ostream* out) {
  *out << "game " << c.games << ", result " << c.result << ", rating " << c.rating;
}

class Rating : public testing::TestWithParam<RatingCase> {};

TEST_P(Rating, IsTheRunningMeanOfResultOverFifty) {
  const RatingCase& c = GetParam();
  EXPECT_DOUBLE_EQ(RatingAfter(c.games, c.result, c.rating), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Games, Rating,
                         testing::Values(RatingCase{1, 100, 0.0, 2.0},  // first game: 100 / 50
                                         RatingCase{2, -50, 2.0, 0.5},  // (2 - 1) / 2
                                         RatingCase{3, 0, 1.5, 1.0},  // a drawn game still moves it
                                         RatingCase{3, 1, 0.0, 0.006667},   // six decimals, rounded
                                         RatingCase{1, 10000, 0.0, 99.99},  // capped
                                         RatingCase{1, -10000, 0.0, -99.99},  // and below
                                         RatingCase{4, 200, 1.0, 1.75}));

TEST(RatingText, TwoDecimalsWithACommaPaddedToSix) {
  EXPECT_EQ(RatingText(0.0), "  0,00");
  EXPECT_EQ(RatingText(1.5), "  1,50");
  EXPECT_EQ(RatingText(-1.25), " -1,25");
  EXPECT_EQ(RatingText(99.99), " 99,99");
  EXPECT_EQ(RatingText(-99.99), "-99,99");
  EXPECT_EQ(RatingText(-0.001), "  0,00");
}

TEST(GameInfo, ShowsCountsScoresAndRatings) {
  TableState state;
  state.GamesCounter = 40;
  state.ScoreBefore = 300;
  state.GameResult = -100;
  const GameInfo count = FillGameInfo(state, TableSeating{}, 2.0);
  EXPECT_EQ(count.GamesPlayed, "40");
  EXPECT_EQ(count.CycleRound, "20");  // the last game of a cycle is its twentieth
  EXPECT_EQ(count.ScoreBefore, "300");
  EXPECT_EQ(count.ScoreNow, "-100");
  EXPECT_EQ(count.ScoreTotal, "200");
  EXPECT_EQ(count.RatingBefore, "  2,00");
  EXPECT_EQ(count.RatingNow, "  1,90");  // (39 * 2 - 2) / 40

  state.GamesCounter = 41;
  EXPECT_EQ(FillGameInfo(state, TableSeating{}, 2.0).CycleRound, "1");
  TableSeating tournament;
  tournament.TournamentMode = true;
  EXPECT_EQ(FillGameInfo(state, tournament, 2.0).CycleRound, "-");
  EXPECT_EQ(FillGameInfo(state, tournament, 2.0).RatingNow, "?");
}

class EndGameTest : public testing::Test {
 protected:
  EndGameTest() {
    table.State.GameRunning = true;
    table.State.GameOver = true;
    table.Controls.Visible = true;
    table.MenuUp = false;
  }
  Table table;
  RecordingEffects effects;
};

TEST_F(EndGameTest, ExitIsInertUntilTheGameIsOver) {
  table.State.GameOver = false;
  ExitToMenuButton(table, effects);
  EXPECT_TRUE(effects.Log.empty());
  EXPECT_TRUE(table.State.GameRunning);
}

TEST_F(EndGameTest, RecordsTheGameAndReturnsToTheMenu) {
  table.State.GamesCounter = 7;
  table.State.GameResult = 120;
  ExitToMenuButton(table, effects);
  EXPECT_EQ(effects.Log, (std::vector<std::string>{"history", "report", "sound GameWon", "club"}));
  EXPECT_FALSE(table.State.GameRunning);
  EXPECT_TRUE(table.MenuUp);
  EXPECT_FALSE(table.Controls.Visible);
  EXPECT_EQ(table.Controls.TimerInterval, 20);
}

TEST_F(EndGameTest, HandsTheRatingAfterTheGameToTheRecords) {
  table.Player.Rating = 2.0;
  table.State.GamesCounter = 40;
  table.State.ScoreAfter = 200;
  table.State.GameResult = -100;
  ExitToMenuButton(table, effects);
  EXPECT_DOUBLE_EQ(effects.Finished.Rating, 1.9);  // (39 * 2 - 2) / 40
  EXPECT_EQ(effects.Finished.ScoreAfter, 200);
  EXPECT_EQ(effects.Finished.GamesCounter, 40);

  table.State.GameOver = table.State.GameRunning = true;
  table.Seating.TournamentMode = true;
  ExitToMenuButton(table, effects);
  EXPECT_EQ(effects.Finished.Rating, 0.0);  // the tournament reports its own
}

TEST_F(EndGameTest, TheTwentiethGameEndsTheCycleWithoutTheResultSound) {
  table.State.GamesCounter = 20;
  ExitToMenuButton(table, effects);
  EXPECT_EQ(effects.Log,
            (std::vector<std::string>{"history", "report", "club end of cycle", "end of cycle"}));
}

}  // namespace
}  // namespace vantor
