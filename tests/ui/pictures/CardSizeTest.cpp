#include <gtest/gtest.h>

#include "CardSize.h"

namespace vantor::pictures {
namespace {

struct SizeCase {
  double s;
  bool narrow;
  CardSize expected;
};

void PrintTo(const SizeCase& c, std::ostream* out) {
  *out << "s " << c.s << (c.narrow ? " narrow" : " wide");
}

class CardSizeTable : public ::testing::TestWithParam<SizeCase> {};

TEST_P(CardSizeTable, GivesTheCardOfTheWindowFactor) {
  const SizeCase& c = GetParam();
  EXPECT_EQ(CardSizeFor(c.s, c.narrow), c.expected)
      << "s = " << c.s << (c.narrow ? " narrow" : " wide");
}

INSTANTIATE_TEST_SUITE_P(ThreeModes, CardSizeTable,
                         ::testing::Values(SizeCase{1.0, false, {71, 96, CardMode::Small}},
                                           // Narrow decks share the small cell.
                                           SizeCase{1.0, true, {71, 96, CardMode::Small}},
                                           SizeCase{1.29, false, {71, 96, CardMode::Small}},
                                           SizeCase{1.3, false, {92, 125, CardMode::Scaled}},
                                           SizeCase{1.3, true, {79, 125, CardMode::Scaled}},
                                           SizeCase{1.7, true, {104, 163, CardMode::Scaled}},
                                           SizeCase{1.7, false, {121, 163, CardMode::Scaled}},
                                           // 106.5 and 91.5: a half goes to the even neighbour.
                                           SizeCase{1.5, false, {106, 144, CardMode::Scaled}},
                                           SizeCase{1.5, true, {92, 144, CardMode::Scaled}},
                                           SizeCase{1.99, false, {141, 191, CardMode::Scaled}},
                                           SizeCase{2.0, false, {146, 198, CardMode::Big}},
                                           SizeCase{2.0, true, {126, 198, CardMode::Big}},
                                           SizeCase{2.4, true, {126, 198, CardMode::Big}}));

TEST(CardSizeSuffixes, FollowModeAndWidth) {
  EXPECT_EQ(FaceSuffix(CardMode::Small), "");
  EXPECT_EQ(FaceSuffix(CardMode::Scaled), "B");
  EXPECT_EQ(FaceSuffix(CardMode::Big), "B");
  EXPECT_EQ(BackSuffix(CardMode::Small, true), "");
  EXPECT_EQ(BackSuffix(CardMode::Scaled, false), "B");
  EXPECT_EQ(BackSuffix(CardMode::Scaled, true), "U");
  EXPECT_EQ(BackSuffix(CardMode::Big, true), "U");
}

}  // namespace
}  // namespace vantor::pictures
