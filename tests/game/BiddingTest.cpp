#include <gtest/gtest.h>

#include "Bidding.h"
#include "Deck.h"
#include "TableBuilder.h"

namespace vantor {
namespace {

using testing_support::RecordingEffects;

struct DialogCase {
  int partnerBid;
  int highestEnabled;  // numbers 1..highestEnabled are enabled
  bool nilEnabled;
};

void PrintTo(const DialogCase& c, std::ostream* out) { *out << "partner bid " << c.partnerBid; }

class BidDialogRule : public testing::TestWithParam<DialogCase> {};

TEST_P(BidDialogRule, EnablesNumbersUpToThirteenTogetherAndNilUnlessPartnerNil) {
  const DialogCase& c = GetParam();
  for (int bid = 1; bid <= 13; ++bid) {
    EXPECT_EQ(BidAllowed(c.partnerBid, bid), bid <= c.highestEnabled) << "bid " << bid;
  }
  EXPECT_EQ(BidAllowed(c.partnerBid, 0), c.nilEnabled);
}

INSTANTIATE_TEST_SUITE_P(PartnerBids, BidDialogRule,
                         testing::Values(DialogCase{NotBid, 13, true}, DialogCase{13, 0, true},
                                         DialogCase{0, 13, false}, DialogCase{5, 8, true}));

TEST(Bidding, TheNearestAllowedBidStaysWithinTheDialogsLimits) {
  struct Case {
    int partnerBid, bid, nearest;
  };
  for (const Case& c : {Case{NotBid, 13, 13}, Case{NotBid, 0, 0}, Case{5, 8, 8}, Case{5, 10, 8},
                        Case{13, 4, 0}, Case{0, 0, 1}, Case{0, 13, 13}, Case{12, 0, 0}}) {
    EXPECT_EQ(NearestAllowedBid(c.partnerBid, c.bid), c.nearest)
        << "partner " << c.partnerBid << ", bid " << c.bid;
  }
}

class BidTurnTest : public testing::Test {
 protected:
  BidTurnTest() {
    ResetHands(table.State);
    ShuffleDeck(table.State, 3);
    DealHands(table.State, 1);
    table.State.Bids.fill(NotBid);
    table.State.FirstBidder = 1;
    table.State.Phase = Phase::LeftBids;
  }
  Table table;
  RecordingEffects effects;
};

TEST_F(BidTurnTest, AGivenBidReplacesTheComputersAndNilPlaysItsOwnSound) {
  BidTurn(table, effects, 2, 0, false);
  EXPECT_EQ(table.State.Bids[2], 0);
  EXPECT_EQ(effects.Sounds(), std::vector<std::string>{"NilBid wait"});
  EXPECT_TRUE(effects.Saw("bid shown 2"));
}

TEST_F(BidTurnTest, TheComputersDecisionStandsForNotBid) {
  BidTurn(table, effects, 1, NotBid, true);
  EXPECT_GE(table.State.Bids[1], 0);
  EXPECT_LE(table.State.Bids[1], 13);
}

TEST_F(BidTurnTest, AComputerWhosePartnerBidThirteenBidsNil) {
  table.State.Bids[3] = 13;
  BidTurn(table, effects, 1, NotBid, false);
  EXPECT_EQ(table.State.Bids[1], 0);
}

TEST_F(BidTurnTest, AnnouncesOnlyInANetworkGame) {
  BidTurn(table, effects, 2, 7, true);
  EXPECT_FALSE(effects.Saw("announce Bid 7"));
  table.Seating.LanMode = true;
  table.Seating.LanRole = 2;
  BidTurn(table, effects, 2, 7, true);
  EXPECT_TRUE(effects.Saw("announce Bid 7"));
}

TEST_F(BidTurnTest, AdvanceBidderWrapsAndStopsAtTheFirstBidder) {
  table.State.FirstBidder = 1;
  table.State.Phase = Phase::RightBids;
  AdvanceBidder(table, effects);
  EXPECT_EQ(table.State.Phase, Phase::PersonBids);
  EXPECT_TRUE(effects.Saw("bid dialog"));
  AdvanceBidder(table, effects);  // 4 + 1 wraps to 1, the first bidder
  EXPECT_EQ(table.State.Phase, Phase::BidsComplete);

  table.State.FirstBidder = 3;
  table.State.Phase = Phase::PersonBids;
  AdvanceBidder(table, effects);
  EXPECT_EQ(table.State.Phase, Phase::LeftBids);
}

TEST_F(BidTurnTest, HumanBidRecordsAnnouncesAndPassesTheTurn) {
  table.Seating.LanMode = true;
  table.Seating.LanRole = 1;
  table.State.FirstBidder = 2;
  table.State.Phase = Phase::PersonBids;
  HumanBid(table, effects, 11);
  EXPECT_EQ(table.State.Bids[4], 11);
  EXPECT_TRUE(effects.Saw("announce Bid 11"));
  EXPECT_TRUE(effects.Saw("sound Bid wait"));
  EXPECT_EQ(table.State.Phase, Phase::LeftBids);
}

}  // namespace
}  // namespace vantor
