#include <gtest/gtest.h>

#include <array>

#include "Scoring.h"
#include "TableBuilder.h"

namespace vantor {
namespace {

using testing_support::RecordingEffects;

// Seats 1..4; partnership 1 is seats 1 and 3, partnership 2 seats 2 and 4.
struct ScoringCase {
  const char* rule;
  std::array<int, 4> bids;
  std::array<int, 4> tricks;
  std::array<int, 2> bagsBefore;
  std::array<int, 2> roundScore;
  std::array<int, 2> bustAll;
  std::array<int, 2> bagsAfter;
};

void PrintTo(const ScoringCase& c, std::ostream* out) { *out << c.rule; }

TableState HandPlayed(const std::array<int, 4>& bids, const std::array<int, 4>& tricks,
                      const std::array<int, 2>& bags, const std::array<int, 2>& scores) {
  TableState state;
  for (int seat = 1; seat <= 4; ++seat) {
    state.Bids[seat] = bids[seat - 1];
    state.SeatTricks[seat] = tricks[seat - 1];
    state.TeamTricks[PartnershipOf(seat)] += tricks[seat - 1];
  }
  for (int team = 1; team <= 2; ++team) {
    state.TeamBags[team] = bags[team - 1];
    state.TeamScore[team] = scores[team - 1];
  }
  return state;
}

class ScoringRule : public testing::TestWithParam<ScoringCase> {};

TEST_P(ScoringRule, PaysTheHand) {
  const ScoringCase& c = GetParam();
  TableState state = HandPlayed(c.bids, c.tricks, c.bagsBefore, {100, 200});
  const HandScore score = ScoreTheHand(state);
  for (int team = 1; team <= 2; ++team) {
    EXPECT_EQ(score.RoundScore[team], c.roundScore[team - 1]) << "partnership " << team;
    EXPECT_EQ(score.BustAll[team], c.bustAll[team - 1]) << "partnership " << team;
    EXPECT_EQ(state.TeamBags[team], c.bagsAfter[team - 1]) << "partnership " << team;
    EXPECT_EQ(score.OldScore[team], team * 100);
    EXPECT_EQ(score.NewScore[team], team * 100 + c.roundScore[team - 1]);
    EXPECT_EQ(state.TeamScore[team], score.NewScore[team]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bids, ScoringRule,
    testing::Values(
        // 4 + 3 = 7 bid, 9 taken: 70 and two overtricks.
        ScoringCase{"Overtricks", {4, 2, 3, 2}, {5, 2, 4, 2}, {0, 0}, {72, 40}, {2, 0}, {2, 0}},
        ScoringCase{
            "SetLosesTheBid", {3, 4, 3, 4}, {2, 5, 3, 3}, {0, 0}, {-60, 80}, {0, 0}, {0, 0}},
        ScoringCase{"NilMade", {0, 5, 4, 4}, {0, 5, 4, 4}, {0, 0}, {140, 90}, {0, 0}, {0, 0}},
        // The nil bidder's trick still counts toward the partner's 3.
        ScoringCase{"NilSetTrickCountsForPartner",
                    {4, 0, 3, 3},
                    {4, 1, 4, 4},
                    {0, 0},
                    {71, -68},
                    {1, 2},
                    {1, 2}}),
    [](const testing::TestParamInfo<ScoringCase>& info) { return std::string(info.param.rule); });

// Both partners bid nil: each nil wins or loses 100 on its own.
INSTANTIATE_TEST_SUITE_P(
    DoubleNil, ScoringRule,
    testing::Values(
        ScoringCase{"BothMade", {0, 6, 0, 6}, {0, 6, 0, 7}, {0, 0}, {200, 121}, {0, 1}, {0, 1}},
        ScoringCase{
            "FirstMadeLaterSet", {0, 6, 0, 6}, {0, 6, 1, 6}, {0, 0}, {1, 120}, {1, 0}, {1, 0}},
        ScoringCase{
            "FirstSetLaterMade", {0, 6, 0, 6}, {1, 6, 0, 6}, {0, 0}, {1, 120}, {1, 0}, {1, 0}},
        ScoringCase{"BothSet", {0, 6, 0, 6}, {1, 6, 1, 5}, {0, 0}, {-198, -120}, {2, 0}, {2, 0}},
        ScoringCase{
            "SecondPartnership", {6, 0, 7, 0}, {6, 0, 6, 1}, {0, 0}, {-130, 1}, {0, 1}, {0, 1}}),
    [](const testing::TestParamInfo<ScoringCase>& info) { return std::string(info.param.rule); });

INSTANTIATE_TEST_SUITE_P(
    Bags, ScoringRule,
    testing::Values(
        // Bags 8, three overtricks: shown 11, one penalty, 1 left.
        ScoringCase{
            "PenaltyAtTen", {4, 3, 3, 3}, {5, 3, 5, 0}, {8, 0}, {-27, -60}, {11, 0}, {1, 0}},
        // Bags 9, bid 2, all 13 taken: 20 bags, one penalty now, 10 wait.
        ScoringCase{
            "OnePenaltyPerHand", {1, 1, 1, 1}, {0, 13, 0, 0}, {0, 9}, {-20, -69}, {0, 20}, {0, 10}},
        // With 10 bags left over the next hand is penalised without overtricks.
        ScoringCase{"RemainderPenalisedNextHand",
                    {3, 3, 3, 4},
                    {3, 3, 3, 4},
                    {0, 10},
                    {60, -30},
                    {0, 10},
                    {0, 0}}),
    [](const testing::TestParamInfo<ScoringCase>& info) { return std::string(info.param.rule); });

class ScoreHandTest : public testing::Test {
 protected:
  void Score(const std::array<int, 4>& bids, const std::array<int, 4>& tricks,
             const std::array<int, 2>& scores) {
    table.State = HandPlayed(bids, tricks, {0, 0}, scores);
    table.State.GameRunning = true;
    table.State.Phase = Phase::HandPlayed;
    ScoreHand(table, effects);
  }
  Table table;
  RecordingEffects effects;
};

TEST_F(ScoreHandTest, AHandWithinTheLimitsWaitsForNextGame) {
  Score({3, 3, 3, 3}, {3, 4, 3, 3}, {0, 0});
  EXPECT_EQ(table.State.Phase, Phase::HandScored);
  EXPECT_FALSE(table.State.GameOver);
  EXPECT_EQ(table.Controls.Action, ActionCaption::NextGame);
  EXPECT_TRUE(table.Controls.ActionEnabled);
  EXPECT_FALSE(table.Controls.ExitEnabled);
  EXPECT_EQ(effects.Sounds(), std::vector<std::string>{"HandWon"});
  EXPECT_EQ(table.State.GameResult, 1);
  EXPECT_FALSE(effects.Saw("game info"));
}

TEST_F(ScoreHandTest, ReachingFiveHundredEndsTheGame) {
  Score({2, 5, 2, 4}, {3, 4, 2, 4}, {490, 495});
  EXPECT_EQ(table.State.TeamScore[1], 531);
  EXPECT_EQ(table.State.TeamScore[2], 405);
  EXPECT_TRUE(table.State.GameOver);
  EXPECT_FALSE(table.Controls.ActionEnabled);
  EXPECT_TRUE(table.Controls.ExitEnabled);
  EXPECT_EQ(table.State.GameResult, -126);
  EXPECT_EQ(table.State.ScoreAfter, -126);
  EXPECT_TRUE(effects.Saw("wait 1000"));
  EXPECT_EQ(effects.Sounds(), (std::vector<std::string>{"HandLost", "GameLost"}));
  EXPECT_TRUE(effects.Saw("game info"));
}

TEST_F(ScoreHandTest, FallingToMinusTwoHundredEndsTheGame) {
  Score({5, 1, 5, 1}, {2, 5, 1, 5}, {-110, 0});
  EXPECT_EQ(table.State.TeamScore[1], -210);
  EXPECT_TRUE(table.State.GameOver);
  EXPECT_EQ(effects.Sounds().back(), "GameWon");
}

TEST_F(ScoreHandTest, ADrawnGamePlaysNeitherResultSound) {
  Score({3, 3, 3, 3}, {3, 3, 4, 3}, {480, 481});
  EXPECT_TRUE(table.State.GameOver);
  EXPECT_EQ(table.State.GameResult, 0);
  EXPECT_EQ(effects.Sounds(), std::vector<std::string>{"HandLost"});
}

TEST_F(ScoreHandTest, ALanClientWaitsForTheServersDeal) {
  table.Seating.LanMode = true;
  table.Seating.LanRole = 2;
  Score({3, 3, 3, 3}, {3, 4, 3, 3}, {0, 0});
  EXPECT_FALSE(table.Controls.ActionEnabled);
  EXPECT_FALSE(table.Controls.ExitEnabled);
  table.Seating.LanRole = 1;
  effects.Log.clear();
  Score({3, 3, 3, 3}, {3, 4, 3, 3}, {0, 0});
  EXPECT_TRUE(effects.Saw("wait 3000"));
  EXPECT_TRUE(table.Controls.ActionEnabled);
}

}  // namespace
}  // namespace vantor
