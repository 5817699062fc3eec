#include <gtest/gtest.h>

#include "ComputerBid.h"
#include "TableBuilder.h"

namespace vantor {
namespace {

using testing_support::Give;

// Hands with a known bid of their own, none of them safe for nil.
constexpr const char* BidsOne = "As 2s 3s 4s 5h 6h 7h 5d 6d 7d 5c 6c 7c";
constexpr const char* BidsTwo = "As Ks 2s 3s 5h 6h 7h 5d 6d 7d 5c 6c 7c";
constexpr const char* BidsFour = "As Ks Qs 2s Ah 3h 4h 2d 3d 4d 2c 3c 4c";
constexpr const char* BidsFive = "As Ks Qs Js 2s Ah 3h 4h 2d 3d 4d 2c 3c";
constexpr const char* NilHand = "2h 3h 4h 6h 2d 3d 4d 7d 2c 3c 4c 8c 2s";

class ComputerBidTest : public testing::Test {
 protected:
  ComputerBidTest() {
    table.Bids.fill(NotBid);
    table.FirstBidder = 1;
  }

  int Bid(SeatIndex seat, const char* hand, int givenBid = NotBid) {
    Give(table, seat, hand);
    ComputerBid(table, seat, givenBid);
    return table.Bids[seat];
  }

  TableState table;
};

TEST_F(ComputerBidTest, HandsBidTheirValue) {
  EXPECT_EQ(Bid(1, BidsOne), 1);
  EXPECT_EQ(Bid(1, BidsTwo), 2);
  EXPECT_EQ(Bid(1, BidsFour), 4);
  EXPECT_EQ(Bid(1, BidsFive), 5);
}

TEST_F(ComputerBidTest, ThirteenSpadesBidThirteen) {
  EXPECT_EQ(Bid(2, "As Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s 2s"), 13);
}

TEST_F(ComputerBidTest, AWorthlessHandBidsOneUnlessItIsSafeForNil) {
  EXPECT_EQ(Bid(1, "Qh Jh 9h 8h 2d 3d 4d 5d 2c 3c 4c 2s 3s"), 1);
  EXPECT_EQ(Bid(1, NilHand), 0);
}

TEST_F(ComputerBidTest, ThePartnersBidCapsThePartnershipAtThirteen) {
  table.Bids[3] = 10;
  EXPECT_EQ(Bid(1, BidsFive), 3);
  table.Bids[3] = 8;  // 5 + 8 = 13 is allowed
  EXPECT_EQ(Bid(1, BidsFive), 5);
  table.Bids[4] = 9;
  EXPECT_EQ(Bid(2, BidsFive), 4);
  table.Bids[1] = 13;
  EXPECT_EQ(Bid(3, BidsFive), 0);
}

TEST_F(ComputerBidTest, APartnersNilCapsNothing) {
  table.Bids[3] = 0;
  EXPECT_EQ(Bid(1, BidsFive), 5);
}

TEST_F(ComputerBidTest, ThePersonsSeatIsNeverCappedByItself) {
  table.Bids[2] = 10;
  EXPECT_EQ(Bid(4, BidsFive), 5);
}

struct LastBidderCase {
  int firstBidder;
  SeatIndex seat;
  const char* hand;
  int others;  // the three other bids add up to this
  int bid;
};

void PrintTo(const LastBidderCase& c, std::ostream* out) {
  *out << "first " << c.firstBidder << ", seat " << c.seat << ", others " << c.others;
}

class LastBidderTest : public ComputerBidTest,
                       public testing::WithParamInterface<LastBidderCase> {};

TEST_P(LastBidderTest, GivesBackTricksWhenTheTableAsksForTooMany) {
  const LastBidderCase& c = GetParam();
  table.FirstBidder = c.firstBidder;
  // the partner bids nothing, so that no cap interferes
  table.Bids[Partner(c.seat)] = 1;
  const int opponents = c.others - 1;
  table.Bids[NextSeat(c.seat)] = opponents / 2;
  table.Bids[Partner(NextSeat(c.seat))] = opponents - opponents / 2;
  EXPECT_EQ(Bid(c.seat, c.hand), c.bid);
}

INSTANTIATE_TEST_SUITE_P(
    Sums, LastBidderTest,
    testing::Values(LastBidderCase{2, 1, BidsFour, 10, 2},  // sum 14, bid 3 or more: two back
                    LastBidderCase{3, 2, BidsFour, 9, 3},   // sum 13: one back
                    LastBidderCase{4, 3, BidsFour, 8, 4},   // sum 12: unchanged
                    LastBidderCase{2, 1, BidsTwo, 12, 1},   // sum 14 with bid 2: one back
                    LastBidderCase{2, 1, BidsOne, 12, 1},   // bid 1 stays
                    LastBidderCase{3, 1, BidsFour, 10, 4},  // seat 1 is not last when seat 3 opened
                    LastBidderCase{1, 4, BidsFour, 10, 4}));  // the person is never adjusted

TEST_F(ComputerBidTest, TheLastBidderCountsBidsNotYetMadeAsTheyStand) {
  // A table whose other slots still say "not bid" (only from tools) adds 20s.
  table.FirstBidder = 2;
  EXPECT_EQ(Bid(1, BidsFour), 2);
}

TEST_F(ComputerBidTest, TheNilTestComesLastEvenBesideAPartnersNil) {
  table.Bids[3] = 0;
  EXPECT_EQ(Bid(1, NilHand), 0);
  table.FirstBidder = 2;
  table.Bids[2] = 6;
  table.Bids[4] = 6;
  EXPECT_EQ(Bid(1, NilHand), 0);
}

TEST_F(ComputerBidTest, AGivenBidReplacesTheComputedOne) {
  EXPECT_EQ(Bid(1, BidsFive, 0), 0);
  EXPECT_EQ(Bid(1, BidsOne, 13), 13);
  EXPECT_EQ(Bid(4, NilHand, 7), 7);
}

}  // namespace
}  // namespace vantor
