#include <gtest/gtest.h>

#include "HandEvaluation.h"
#include "TableBuilder.h"

namespace vantor {
namespace {

using testing_support::HandOf;

struct ShapeCase {
  int hearts, diamonds, clubs, spades;
  double bonus;
};

void PrintTo(const ShapeCase& c, std::ostream* out) {
  *out << c.hearts << "-" << c.diamonds << "-" << c.clubs << "-" << c.spades;
}

class ShapeBonusTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeBonusTest, TheFirstShortSideSuitGivesTheBonus) {
  const ShapeCase& c = GetParam();
  OneBased<int, 4> lengths;
  lengths[1] = c.hearts;
  lengths[2] = c.diamonds;
  lengths[3] = c.clubs;
  lengths[4] = c.spades;
  EXPECT_EQ(ShapeBonus(lengths), c.bonus);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeBonusTest,
    testing::Values(ShapeCase{0, 4, 4, 5, 1.4}, ShapeCase{4, 0, 5, 4, 1.2},
                    ShapeCase{5, 5, 0, 3, 1.0},
                    ShapeCase{0, 6, 5, 2, 0.0},  // a void beside two spades is worth nothing
                    ShapeCase{1, 3, 4, 5, 0.8}, ShapeCase{1, 4, 4, 4, 0.6},
                    ShapeCase{4, 1, 5, 3, 0.6}, ShapeCase{2, 4, 4, 3, 0.4},
                    ShapeCase{2, 5, 4, 2, 0.0},
                    // hearts comes first even when a later suit would give more
                    ShapeCase{1, 0, 7, 5, 0.8}, ShapeCase{2, 0, 6, 5, 0.4},
                    ShapeCase{4, 4, 4, 1, 0.0}, ShapeCase{0, 0, 0, 13, 1.4}));

struct TruncationCase {
  double value;
  int tricks;
};

class TruncationTest : public testing::TestWithParam<TruncationCase> {};

TEST_P(TruncationTest, AFractionAtOrBelowPointTwoCostsATrick) {
  EXPECT_EQ(TricksFromValue(GetParam().value), GetParam().tricks) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Values, TruncationTest,
                         testing::Values(TruncationCase{14.4, 14}, TruncationCase{6.0, 5},
                                         TruncationCase{5.25, 5}, TruncationCase{5.1, 4},
                                         TruncationCase{0.1, 0}, TruncationCase{0.0, 0},
                                         TruncationCase{3.9, 3}));

// Totals whose decimal value ends in .2: the roundings of the extended sum
// put some just above the decimal (no trick lost) and some just below (a
// trick lost). Plain double sums and decimal tenths get these wrong.
struct PointTwoCase {
  const char* hand;
  long double decimalValue;  // the exact decimal, as near as extended precision gets
  bool above;
  int tricks;
};

void PrintTo(const PointTwoCase& c, std::ostream* out) { *out << c.hand; }

class PointTwoTest : public testing::TestWithParam<PointTwoCase> {};

TEST_P(PointTwoTest, LandsOnTheSideTheExtendedSumGives) {
  const PointTwoCase& c = GetParam();
  const double value = HandValue(HandOf(c.hand));
  EXPECT_NEAR(value, static_cast<double>(c.decimalValue), 1e-9);
  EXPECT_EQ(static_cast<long double>(value) > c.decimalValue, c.above);
  EXPECT_EQ(TricksFromValue(value), c.tricks);
}

INSTANTIATE_TEST_SUITE_P(Hands, PointTwoTest,
                         testing::Values(
                             // 0.2 + 1.0 + 1.0 + 0.6, bonus 0.4: a plain double sum gives 3
                             PointTwoCase{"4s 9d 9s Qh 4c 6d Jh 2d 6h Th Kd 5s Ac", 3.2L, false, 2},
                             // 1.4 + 1.7 + 1.0 + 0.1: a plain double sum gives 3, tenths give 3
                             PointTwoCase{"7h Th Ad 2d 6c 9s Kd Jh Ah 7d 8c Td Ac", 4.2L, true, 4},
                             // 2.8 + 0.2 + 0.0 + 0.6, bonus 0.6: a plain double sum gives 4
                             PointTwoCase{"Ah Kh Jd 7s Jh 3s 6s Qh 2d 7c Qd 6d Td", 4.2L, false, 3},
                             // 0.3 + 1.5 + 1.0 + 0.4: a plain double sum gives 2
                             PointTwoCase{"3h 6h 8d 4c Tc Qh Kc Ts 5s 2h Ad Jd 7c", 3.2L, true,
                                          3}));

}  // namespace
}  // namespace vantor
