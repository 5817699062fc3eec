#include <gtest/gtest.h>

#include "HandSpread.h"
#include "TableBuilder.h"

namespace vantor {
namespace {

using testing_support::Give;

constexpr int TopLeft = 215;
constexpr int TopRight = 545;  // the top hand box, 330 wide

TEST(SpreadHandTest, ThirteenCardsOverlapToFillTheTopBox) {
  // step 74 > 330 / 13, so t = trunc(25.38 - 48.62 / 12) = 21.
  const std::vector<int> x = SpreadHand(TopLeft, TopRight, 13, 71);
  ASSERT_EQ(x.size(), 13u);
  for (int i = 0; i < 13; ++i) EXPECT_EQ(x[i], TopLeft + 21 * i) << i;
  EXPECT_LE(x.back() + 71, TopRight);
}

TEST(SpreadHandTest, FewCardsStandSideBySideCentred) {
  EXPECT_EQ(SpreadHand(TopLeft, TopRight, 3, 71), (std::vector<int>{269, 343, 417}));
  EXPECT_EQ(SpreadHand(0, 330, 1, 71), (std::vector<int>{128}));
  EXPECT_TRUE(SpreadHand(0, 330, 0, 71).empty());
}

TEST(SpreadHandTest, ASingleCardWiderThanItsBoxStillGetsAPlace) {
  EXPECT_EQ(SpreadHand(0, 60, 1, 71).size(), 1u);
}

class CardUnderMouseTest : public testing::Test {
 protected:
  void SetUp() override {
    Give(state, 4, "2h 3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh Ah");
    positions = SpreadHand(0, 330, 13, 71);  // 0, 21, 42, ...
  }
  TableState state;
  std::vector<int> positions;
};

TEST_F(CardUnderMouseTest, ACardIsHitUpToWhereTheNextBeginsAndTheLastOverItsWidth) {
  const struct {
    int x;
    int slot;
  } cases[] = {{-1, 0},   {0, 1},    {20, 1},        {21, 2},
               {251, 12}, {252, 13}, {252 + 70, 13}, {252 + 71, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(CardUnderMouse(positions, 71, state.Hands[4], c.x), c.slot) << c.x;
}

TEST_F(CardUnderMouseTest, AnEmptySlotOrAnEmptyHandIsNoCard) {
  state.Hands[4][2] = EmptyCard;
  EXPECT_EQ(CardUnderMouse(positions, 71, state.Hands[4], 25), 0);
  EXPECT_EQ(CardUnderMouse({}, 71, state.Hands[4], 25), 0);
}

}  // namespace
}  // namespace vantor
