#include <gtest/gtest.h>

#include "PlayMode.h"
#include "TableBuilder.h"

namespace vantor {
namespace {

RankSet Spades(const std::string& cards) {
  RankSet ranks = 0;
  for (const CardCode card : testing_support::CardsOf(cards)) ranks |= 1u << RankValueOf(card);
  return ranks;
}

struct ModeCase {
  const char* name;
  Contract contract;
  const char* held;
  const char* played;
  PlayMode mode;
};

void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.name; }

class PlayModeTest : public testing::TestWithParam<ModeCase> {};

TEST_P(PlayModeTest, MinWhenTheBidsAreMadeOrTheTopSpadesMakeOurs) {
  const ModeCase& c = GetParam();
  EXPECT_EQ(DecidePlayMode(c.contract, Spades(c.held), Spades(c.played)), c.mode);
}

using enum PlayMode;

// Contract: our tricks, our bid, their tricks, their bid.
INSTANTIATE_TEST_SUITE_P(
    Contracts, PlayModeTest,
    testing::Values(
        ModeCase{"BothMade", {3, 3, 4, 4}, "", "", Min},
        ModeCase{"BothOver", {5, 3, 6, 4}, "As", "", Min},
        ModeCase{"TheyAreShort", {3, 3, 3, 4}, "", "", Max},
        ModeCase{"WeAreShort", {2, 3, 4, 4}, "", "", Max},
        ModeCase{"OneShortWithTheAce", {2, 3, 4, 4}, "As 2s", "", Min},
        ModeCase{"OneShortWithTheKingAndTheAceOut", {2, 3, 4, 4}, "Ks", "As", Min},
        ModeCase{"OneShortWithTheKingAndTheAceIn", {2, 3, 4, 4}, "Ks", "", Max},
        ModeCase{"OneShortTheyShortToo", {2, 3, 3, 4}, "As", "", Max},
        ModeCase{"AFourCounts", {2, 3, 4, 4}, "4s", "5s 6s 7s 8s 9s Ts Js Qs Ks As", Min},
        ModeCase{"AThreeNeverCounts", {2, 3, 4, 4}, "3s", "4s 5s 6s 7s 8s 9s Ts Js Qs Ks As", Max},
        ModeCase{"TwoShortWithTheTwoTopSpades", {3, 5, 4, 4}, "As Ks 2s", "", Min},
        ModeCase{"TwoShortWithOnlyTheTopSpade", {3, 5, 4, 4}, "As Qs", "", Max},
        ModeCase{"TwoShortWithTheTopTwoAfterTheAce", {3, 5, 4, 4}, "Ks Qs", "As", Min},
        ModeCase{"ThreeShortWithThreeTopSpades", {1, 4, 4, 4}, "As Ks Qs", "", Min},
        ModeCase{"ThreeShortWithAGap", {1, 4, 4, 4}, "As Ks Js", "", Max},
        ModeCase{"ThreeShortWithTheGapPlayed", {1, 4, 4, 4}, "As Ks Js", "Qs", Min},
        ModeCase{"SixShortWithSixTopSpades", {0, 6, 4, 4}, "As Ks Qs Js Ts 9s", "", Min},
        ModeCase{"SixShortWithFiveTopSpades", {0, 6, 4, 4}, "As Ks Qs Js Ts 8s", "", Max},
        ModeCase{"SevenShortIsNeverCounted", {0, 7, 4, 4}, "As Ks Qs Js Ts 9s 8s", "", Max},
        ModeCase{"TwoShortTheyShortToo", {3, 5, 3, 4}, "As Ks", "", Max}));

}  // namespace
}  // namespace vantor
