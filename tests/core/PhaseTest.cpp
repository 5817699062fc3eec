#include <gtest/gtest.h>

#include "Phase.h"

namespace vantor {
namespace {

TEST(Phase, EachSeatHasItsOwnBidAndCardPhaseAndBack) {
  const Phase bids[] = {Phase::LeftBids, Phase::PartnerBids, Phase::RightBids, Phase::PersonBids};
  const Phase plays[] = {Phase::LeftPlays, Phase::PartnerPlays, Phase::RightPlays,
                         Phase::PersonPlays};
  for (SeatIndex seat = 1; seat <= SeatCount; ++seat) {
    SCOPED_TRACE(seat);
    EXPECT_EQ(BiddingPhase(seat), bids[seat - 1]);
    EXPECT_EQ(PlayingPhase(seat), plays[seat - 1]);
    EXPECT_EQ(BiddingSeat(bids[seat - 1]), seat);
    EXPECT_EQ(PlayingSeat(plays[seat - 1]), seat);
    EXPECT_EQ(PlayingSeat(bids[seat - 1]), 0);
    EXPECT_EQ(BiddingSeat(plays[seat - 1]), 0);
  }
}

TEST(Phase, StepsBetweenTurnsBelongToNoSeat) {
  for (const Phase phase : {Phase::NoHand, Phase::BidsComplete, Phase::TrickComplete,
                            Phase::HandPlayed, Phase::HandScored}) {
    SCOPED_TRACE(static_cast<int>(phase));
    EXPECT_EQ(BiddingSeat(phase), 0);
    EXPECT_EQ(PlayingSeat(phase), 0);
  }
}

TEST(Phase, PlayHasBegunFromTheFirstCardToTheScoreTable) {
  EXPECT_FALSE(PlayHasBegun(Phase::PersonBids));
  EXPECT_FALSE(PlayHasBegun(Phase::BidsComplete));
  EXPECT_TRUE(PlayHasBegun(Phase::LeftPlays));
  EXPECT_TRUE(PlayHasBegun(Phase::HandPlayed));
  EXPECT_TRUE(PlayHasBegun(Phase::HandScored));
}

}  // namespace
}  // namespace vantor
