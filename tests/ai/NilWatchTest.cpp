#include <gtest/gtest.h>

#include "NilWatch.h"

namespace vantor {
namespace {

struct WatchCase {
  SeatIndex seat;
  int position;
  SeatIndex nilSeat;
  int watched;  // the trick position whose flag is set
};

void PrintTo(const WatchCase& c, std::ostream* out) {
  *out << "seat " << c.seat << " at " << c.position << ", nil at seat " << c.nilSeat;
}

class NilWatchTest : public testing::TestWithParam<WatchCase> {};

TEST_P(NilWatchTest, FlagsThePositionTheNilBidderPlaysAt) {
  const WatchCase& c = GetParam();
  TableState table;
  table.Bids.fill(3);
  table.Bids[c.nilSeat] = 0;
  const OneBased<bool, 4> watch = NilWatchOf(table, c.seat, c.position);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(watch[k], k == c.watched) << "position " << k;
  table.SeatTricks[c.nilSeat] = 1;
  EXPECT_FALSE(AnyNilWatched(NilWatchOf(table, c.seat, c.position)));
}

INSTANTIATE_TEST_SUITE_P(Seats, NilWatchTest,
                         testing::Values(WatchCase{1, 1, 1, 1}, WatchCase{1, 1, 3, 3},
                                         WatchCase{1, 4, 2, 1}, WatchCase{1, 4, 1, 4},
                                         WatchCase{3, 2, 2, 1}, WatchCase{3, 2, 1, 4},
                                         WatchCase{2, 3, 4, 1}, WatchCase{4, 3, 1, 4},
                                         WatchCase{4, 3, 3, 2}));

}  // namespace
}  // namespace vantor
