#include <gtest/gtest.h>

#include <set>

#include "CardPictures.h"

namespace vantor::pictures {
namespace {

int NeverCalled(int) {
  ADD_FAILURE() << "no random back expected";
  return 0;
}

struct WeekdayCase {
  int set;
  BackChange change;
  int dayOfWeek;
  int back;
};

void PrintTo(const WeekdayCase& c, std::ostream* out) {
  *out << "set " << c.set << " way " << static_cast<int>(c.change) << " day " << c.dayOfWeek;
}

class BackByWeekday : public ::testing::TestWithParam<WeekdayCase> {};

TEST_P(BackByWeekday, FollowsTheDayOrStaysOnSeven) {
  const WeekdayCase& c = GetParam();
  EXPECT_EQ(ChooseBack(c.set, c.change, c.dayOfWeek, NeverCalled), c.back);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, BackByWeekday,
    ::testing::Values(
        WeekdayCase{0, BackChange::ByWeekday, 1, 1}, WeekdayCase{0, BackChange::ByWeekday, 3, 3},
        WeekdayCase{0, BackChange::ByWeekday, 6, 6},
        // Sunday, set 0, "To change decks": back 7 ("Ob07Su").
        WeekdayCase{0, BackChange::ByWeekday, 7, 7}, WeekdayCase{7, BackChange::ByWeekday, 2, 2},
        WeekdayCase{12, BackChange::ByWeekday, 5, 5}, WeekdayCase{0, BackChange::AlwaysOne, 1, 7},
        WeekdayCase{12, BackChange::AlwaysOne, 4, 7},
        // "Random" is not offered for these sets and counts as "To change decks".
        WeekdayCase{3, BackChange::Random, 2, 2}));

TEST(BackAtRandom, SetsEightToElevenDealEveryBackFromOneToTen) {
  for (int set = 8; set <= 11; ++set) {
    for (BackChange change : {BackChange::ByWeekday, BackChange::AlwaysOne, BackChange::Random}) {
      std::set<int> seen;
      for (int draw = 0; draw < 10; ++draw)
        seen.insert(ChooseBack(set, change, 7, [draw](int n) {
          EXPECT_EQ(n, 10);
          return draw;
        }));
      EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << "set " << set;
    }
  }
}

TEST(BackChangeOffer, RandomSetsForceRandomAndOthersRefuseIt) {
  EXPECT_EQ(AllowedBackChange(9, BackChange::ByWeekday), BackChange::Random);
  EXPECT_EQ(AllowedBackChange(8, BackChange::AlwaysOne), BackChange::Random);
  EXPECT_EQ(AllowedBackChange(0, BackChange::Random), BackChange::ByWeekday);
  EXPECT_EQ(AllowedBackChange(12, BackChange::AlwaysOne), BackChange::AlwaysOne);
}

}  // namespace
}  // namespace vantor::pictures
