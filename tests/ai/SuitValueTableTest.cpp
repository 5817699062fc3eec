#include <gtest/gtest.h>

#include "SuitValueTable.h"
#include "TableBuilder.h"

namespace vantor {
namespace {

using testing_support::HandOf;

struct SuitCase {
  const char* hand;
  unsigned char suit;
  double trumpValue;
  double sideValue;
};

void PrintTo(const SuitCase& c, std::ostream* out) { *out << c.hand; }

class EvaluateSuitTest : public testing::TestWithParam<SuitCase> {};

TEST_P(EvaluateSuitTest, ReadsHonoursAndCountsTwoToTenAsLowCards) {
  const SuitCase& c = GetParam();
  const SuitValue value = EvaluateSuit(HandOf(c.hand), c.suit);
  EXPECT_EQ(value.TrumpValue, c.trumpValue);
  EXPECT_EQ(value.SideValue, c.sideValue);
}

INSTANTIATE_TEST_SUITE_P(
    Suits, EvaluateSuitTest,
    testing::Values(SuitCase{"As Ks 5s 3s", SuitChar::Spades, 2.3, 1.8},
                    // the ten is a low card, not an honour
                    SuitCase{"Ts 9s 8s 7s 6s 5s 4s 3s 2s", SuitChar::Spades, 7.0, 0.0},
                    SuitCase{"As Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s 2s", SuitChar::Spades, 13.0, 0.0},
                    SuitCase{"Kh Th 9h 8h 7h 6h 5h 4h 3h", SuitChar::Hearts, 7.2, 0.8},
                    // cards of other suits are not counted
                    SuitCase{"Qh Jh As Ks 2s 2d", SuitChar::Hearts, 0.3, 0.3},
                    SuitCase{"Ad Kd Jd 2d", SuitChar::Diamonds, 2.7, 1.9},
                    SuitCase{"Ah Kh", SuitChar::Clubs, 0.0, 0.0}));

}  // namespace
}  // namespace vantor
