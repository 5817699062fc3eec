#include <gtest/gtest.h>

#include "Bidding.h"
#include "Hand.h"
#include "HandFlow.h"
#include "SelfPlay.h"
#include "TableBuilder.h"
#include "TrickPlay.h"

namespace vantor {
namespace {

using testing_support::RecordingEffects;

class HandFlowTest : public testing::Test {
 protected:
  void StartGame(int recordedGames) {
    effects.Player = {"Anna", 250, recordedGames, 1.5};
    NewHand(table, effects, false);
  }
  // Ticks until the timer has nothing more to do on its own.
  void TickWhileComputersAct(int limit = 100) {
    for (int i = 0; i < limit; ++i) {
      const auto before = table.State;
      TableTick(table, effects);
      if (before.Phase == table.State.Phase && before.TrickPosition == table.State.TrickPosition)
        return;
    }
  }
  Table table;
  RecordingEffects effects;
};

TEST_F(HandFlowTest, ANewGameLoadsTheProfileAndDealsAHand) {
  table.State.TeamScore[1] = 300;
  StartGame(4);
  const TableState& state = table.State;
  EXPECT_EQ(state.GamesCounter, 5);
  EXPECT_EQ(state.ScoreBefore, 250);
  EXPECT_EQ(table.Player.Rating, 1.5);  // kept for the rating after the game
  EXPECT_EQ(state.HandNo, 1);
  EXPECT_EQ(state.TeamScore[1], 0);
  EXPECT_EQ(state.HandStartState, HandDealt);
  EXPECT_TRUE(state.GameRunning);
  EXPECT_EQ(table.Seating.SeatNames[1], "PC");
  EXPECT_EQ(table.Seating.SeatNames[4], "Anna");
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(state.CardsLeft[seat], 13);
    EXPECT_EQ(state.Bids[seat], NotBid);
  }
  EXPECT_EQ(table.Controls.Action, ActionCaption::ToBegin);
  EXPECT_TRUE(table.Controls.ActionEnabled);
  EXPECT_FALSE(table.Controls.TimerEnabled);
  EXPECT_EQ(table.Controls.TimerInterval, 200);
  EXPECT_TRUE(effects.Saw("sound Deal"));
}

TEST_F(HandFlowTest, TheFirstBidderMovesOnWithEveryHand) {
  // Game 1, hand 1: (1 + 1) mod 4 = 2, so seat 3 bids first; then seat 4, then seat 1.
  StartGame(0);
  EXPECT_EQ(table.State.FirstBidder, 3);
  EXPECT_EQ(table.State.Phase, Phase::RightBids);
  for (const int expected : {4, 1, 2}) {
    table.State.HandStartState = HandBegun;
    table.State.Phase = Phase::HandScored;
    table.Controls.ActionEnabled = true;
    ActionButton(table, effects);  // "Next game"
    EXPECT_EQ(table.State.FirstBidder, expected);
  }
  EXPECT_EQ(table.State.HandNo, 4);
}

TEST_F(HandFlowTest, KeepHandNoDealsWithoutCountingTheHand) {
  StartGame(0);
  table.State.KeepHandNo = true;
  NewHand(table, effects, true);
  EXPECT_EQ(table.State.HandNo, 1);
}

TEST_F(HandFlowTest, WhenThePersonBidsFirstTheDialogOpensWithToBegin) {
  StartGame(1);  // (2 + 1) mod 4 = 3: seat 4
  ASSERT_EQ(table.State.FirstBidder, 4);
  EXPECT_FALSE(effects.Saw("bid dialog"));
  ActionButton(table, effects);
  EXPECT_TRUE(effects.Saw("bid dialog"));
  EXPECT_EQ(table.Controls.Action, ActionCaption::Ok);
  EXPECT_FALSE(table.Controls.ActionEnabled);
  EXPECT_TRUE(table.Controls.TimerEnabled);
  TickWhileComputersAct();
  EXPECT_EQ(table.State.Phase, Phase::PersonBids);  // nobody bids before the person
}

TEST_F(HandFlowTest, ComputersBidOnePerTickThenTheDialogOpens) {
  StartGame(2);  // (3 + 1) mod 4 = 0: seat 1
  ActionButton(table, effects);
  for (const int seat : {1, 2, 3}) {
    EXPECT_EQ(table.State.Phase, BiddingPhase(seat));
    TableTick(table, effects);
    EXPECT_NE(table.State.Bids[seat], NotBid);
  }
  EXPECT_EQ(table.State.Phase, Phase::PersonBids);
  EXPECT_TRUE(effects.Saw("bid dialog"));
  HumanBid(table, effects, 3);
  EXPECT_EQ(table.State.Phase, Phase::BidsComplete);
  TableTick(table, effects);
  EXPECT_EQ(table.State.Phase, Phase::LeftPlays);
  EXPECT_EQ(table.State.Leader, 1);
  TableTick(table, effects);
  EXPECT_EQ(table.Controls.TimerInterval, 300);
}

TEST_F(HandFlowTest, ATrickWaitsForOkThenTheWinnerLeads) {
  StartGame(2);
  ActionButton(table, effects);
  TickWhileComputersAct();
  HumanBid(table, effects, 3);
  TickWhileComputersAct();  // the bids, then seats 1, 2, 3 play
  ASSERT_EQ(table.State.Phase, Phase::PersonPlays);
  TickWhileComputersAct();
  EXPECT_EQ(table.State.Phase, Phase::PersonPlays);  // the timer never plays for the person
  int slot = 1;
  while (IllegalCard(table.State, 4, slot) != Illegal::None) ++slot;
  ASSERT_TRUE(PersonPlays(table, effects, slot));
  EXPECT_EQ(table.State.Phase, Phase::TrickComplete);
  TickWhileComputersAct();
  EXPECT_EQ(table.State.Phase, Phase::TrickComplete);
  ActionButton(table, effects);  // "Ok"
  EXPECT_EQ(table.State.Phase, PlayingPhase(table.State.Leader));
  EXPECT_EQ(table.State.TrickNo, 2);
}

TEST_F(HandFlowTest, LeavingAGameAbandonsTheProfile) {
  StartGame(0);
  LeaveGame(table, effects);
  EXPECT_TRUE(effects.Saw("abandon profile"));
  EXPECT_FALSE(table.State.GameRunning);
  EXPECT_TRUE(table.MenuUp);
  EXPECT_EQ(table.Controls.TimerInterval, 20);
  effects.Log.clear();
  LeaveGame(table, effects);  // in the menu it does nothing
  EXPECT_TRUE(effects.Log.empty());
}

TEST_F(HandFlowTest, ALanClientNeverShufflesAndCannotBegin) {
  table.Seating.LanMode = true;
  table.Seating.LanRole = 3;
  OneBased<CardCode, DeckSize> deck;
  for (int i = 1; i <= DeckSize; ++i)
    deck[i] = MakeCard(static_cast<RankValue>((i - 1) / 4 + 1), (i - 1) % 4 + 1);
  PeerDeckArrived(table, effects, deck);
  EXPECT_EQ(table.State.Deck, deck);
  EXPECT_FALSE(table.Controls.ActionEnabled);
  // Hand 1 of a LAN game: c = 1, the server's seat 2, shown at seat 1 for number 3.
  EXPECT_EQ(table.State.FirstBidder, 1);
  PeerShow(table, effects);
  EXPECT_TRUE(table.Controls.TimerEnabled);
  PeerBid(table, effects, 7);
  EXPECT_EQ(table.State.Bids[1], 7);
  EXPECT_EQ(table.State.Phase, Phase::PartnerBids);
  EXPECT_FALSE(effects.Saw("announce Bid 7"));
  TickWhileComputersAct();
  EXPECT_EQ(table.State.Phase, Phase::PartnerBids);  // a LAN client's timer never bids for anyone
}

// Whole games through the phase machine, the person's chair included: every
// game ends at 500 or -200.
TEST(WholeGames, EndAtTheLimits) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    Table table;
    RecordingEffects effects;
    effects.Seed = seed * 1000;
    ASSERT_NO_THROW(PlayWholeGame(table, effects)) << "seed " << seed;
    const TableState& state = table.State;
    EXPECT_TRUE(state.GameOver);
    EXPECT_FALSE(state.GameRunning);
    const bool atLimit = state.TeamScore[1] >= 500 || state.TeamScore[2] >= 500 ||
                         state.TeamScore[1] <= -200 || state.TeamScore[2] <= -200;
    EXPECT_TRUE(atLimit) << state.TeamScore[1] << " / " << state.TeamScore[2];
  }
}

}  // namespace
}  // namespace vantor
