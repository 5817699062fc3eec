#include <gtest/gtest.h>

#include "EventLimit.h"

namespace vantor::service {
namespace {

using std::chrono::seconds;

TEST(EventLimit, AKeyIsHeldAtItsLimitUntilTheWindowHasPassed) {
  EventLimit limit(3, seconds(60));
  const Moment start;
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(limit.Allows({"nick ann"}, start + seconds(i)));
    limit.Record({"nick ann"}, start + seconds(i));
  }
  EXPECT_FALSE(limit.Allows({"nick ann"}, start + seconds(59)));
  EXPECT_TRUE(limit.Allows({"nick bob"}, start + seconds(59)));
  EXPECT_TRUE(limit.Allows({"nick ann"}, start + seconds(60)));
}

TEST(EventLimit, TakeRefusesWhenAnyKeyIsSpentAndRecordsNothingThen) {
  EventLimit limit(1, seconds(15));
  const Moment start;
  EXPECT_TRUE(limit.Take({"nick ann", "address 10.0.0.1"}, start));
  EXPECT_FALSE(limit.Take({"nick bob", "address 10.0.0.1"}, start + seconds(14)));
  EXPECT_TRUE(limit.Take({"nick bob", "address 10.0.0.2"}, start + seconds(14)));
  EXPECT_TRUE(limit.Take({"nick ann", "address 10.0.0.1"}, start + seconds(15)));
}

}  // namespace
}  // namespace vantor::service
