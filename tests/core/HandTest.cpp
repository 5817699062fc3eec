#include <gtest/gtest.h>

#include "Hand.h"
#include "TableBuilder.h"

namespace vantor {
namespace {

using testing_support::Give;
using testing_support::Held;

TEST(SortHand, OrdersHeartsClubsDiamondsSpadesEachAscending) {
  TableState table;
  Give(table, 1, "As 2d Kh 3c 2s Jd Th 9c Qs 4h 5d 8c 7s");
  SortHand(table, 1);
  EXPECT_EQ(Held(table, 1), "4h Th Kh 3c 8c 9c 2d 5d Jd 2s 7s Qs As");
  EXPECT_EQ(table.CardsLeft[1], 13);
  EXPECT_EQ(table.HandRanks[1][1], 3);
}

TEST(SortHand, ThirteenSpadesRunFromTwoToAce) {
  TableState table;
  Give(table, 2, "As Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s 2s");
  SortHand(table, 2);
  EXPECT_EQ(Held(table, 2), "2s 3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As");
}

TEST(SortHand, AHandWithoutHeartsStartsWithItsLowestClub) {
  TableState table;
  Give(table, 3, "Ad 5c 2s Kc");
  SortHand(table, 3);
  EXPECT_EQ(Held(table, 3), "5c Kc Ad 2s ## ## ## ## ## ## ## ## ##");
  EXPECT_EQ(table.CardsLeft[3], 4);
}

TEST(SortHand, APlayedCardClosesTheGap) {
  TableState table;
  Give(table, 4, "2h 3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh Ah");
  SortHand(table, 4);
  table.Hands[4][1] = EmptyCard;
  table.HandRanks[4][1] = NoRank;
  SortHand(table, 4);
  EXPECT_EQ(Held(table, 4), "3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh Ah ##");
  EXPECT_EQ(table.HandRanks[4][13], NoRank);
  EXPECT_EQ(table.CardsLeft[4], 12);
}

TEST(HasSuit, EmptySlotsNeverMatch) {
  TableState table;
  Give(table, 1, "");
  for (const unsigned char suit : SuitChars) EXPECT_FALSE(HasSuit(table.Hands[1], suit));
  Give(table, 1, "Kd");
  EXPECT_TRUE(HasSuit(table.Hands[1], SuitChar::Diamonds));
  EXPECT_FALSE(HasSuit(table.Hands[1], SuitChar::Hearts));
}

struct LegalityCase {
  const char* name;
  const char* hand;
  const char* card;  // the card the seat tries
  const char* led;   // the led card, "" when the seat leads
  bool firstTrick;
  bool trumpBroken;
  int expected;
};

void PrintTo(const LegalityCase& c, std::ostream* out) { *out << c.name; }

class IllegalCardTest : public testing::TestWithParam<LegalityCase> {};

TEST_P(IllegalCardTest, GivesTheReason) {
  const LegalityCase& c = GetParam();
  TableState table;
  Give(table, 1, c.hand);
  SortHand(table, 1);
  // CardsLeft = 13 marks a seat that has not played to the first trick.
  table.CardsLeft[1] = c.firstTrick ? 13 : table.CardsLeft[1];
  table.TrumpBroken = c.trumpBroken;
  table.TrickPosition = *c.led ? 2 : 1;
  table.LedSuit = *c.led ? CardFromAscii(c.led)->Suit : SuitChar::None;
  int slot = 1;
  while (table.Hands[1][slot] != *CardFromAscii(c.card)) ++slot;
  EXPECT_EQ(IllegalCard(table, 1, slot), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, IllegalCardTest,
    testing::Values(
        LegalityCase{"LeadAnySideSuit", "2h Kd 5s", "Kd", "", false, false, Illegal::None},
        LegalityCase{"NoSpadeLeadBeforeBroken", "2h Kd 5s", "5s", "", false, false,
                     Illegal::SpadesNotBroken},
        LegalityCase{"SpadeLeadOnceBroken", "2h Kd 5s", "5s", "", false, true, Illegal::None},
        LegalityCase{"OnlySpadesMayLeadOne", "5s 9s As", "9s", "", false, false, Illegal::None},
        LegalityCase{"MustFollow", "2h Kd 5s", "Kd", "9h", false, false, Illegal::MustFollow},
        LegalityCase{"FollowingIsLegal", "2h Kd 5s", "2h", "9h", false, false, Illegal::None},
        LegalityCase{"FirstTrickNoSpadeWhileClubHeld", "3c 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As 2s",
                     "5s", "9h", true, false, Illegal::SpadeOnFirstTrick},
        LegalityCase{"FirstTrickClubDiscardIsLegal", "3c 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As 2s", "3c",
                     "9h", true, false, Illegal::None},
        LegalityCase{"FirstTrickOnlySpadesMayRuff", "2s 3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As", "Qs",
                     "9h", true, false, Illegal::None},
        LegalityCase{"LaterTrickVoidMayRuff", "3c 5s 9d", "5s", "9h", false, false, Illegal::None},
        LegalityCase{"LaterTrickVoidMayDiscard", "3c 5s 9d", "9d", "9h", false, false,
                     Illegal::None},
        LegalityCase{"SpadeLedMustBeFollowed", "3c 5s 9d", "3c", "As", false, true,
                     Illegal::MustFollow}),
    [](const testing::TestParamInfo<LegalityCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantor
