#include <gtest/gtest.h>

#include "CardCode.h"

namespace vantor {
namespace {

TEST(CardCode, CodesAreTheCodePageBytesOfRankThenSuit) {
  const CardCode tenOfHearts = MakeCard(9, 1);
  EXPECT_EQ(tenOfHearts.Rank, '1');
  EXPECT_EQ(tenOfHearts.Suit, 0xF7);
  const CardCode kingOfClubs = MakeCard(12, 3);
  EXPECT_EQ(kingOfClubs.Rank, 0xCA);  // capital letter
  EXPECT_EQ(kingOfClubs.Suit, 0xEA);  // the same letter, small
  EXPECT_EQ(MakeCard(13, 4), (CardCode{0xD2, 0xEF}));
  EXPECT_TRUE(EmptyCard.IsEmpty());
  EXPECT_EQ(EmptyCard, (CardCode{'#', '#'}));
}

TEST(CardCode, RankValuesRunFromTwoToAceAndEmptyIsNinetyNine) {
  for (RankValue value = 1; value <= 13; ++value) {
    for (int suit = 1; suit <= 4; ++suit) EXPECT_EQ(RankValueOf(MakeCard(value, suit)), value);
  }
  EXPECT_EQ(RankValueOf(EmptyCard), NoRank);
  EXPECT_EQ(RankValueOf(CardCode{'2', 'x'}), NoRank);
}

TEST(CardCode, AsciiNotationRoundTripsEveryCard) {
  for (RankValue value = 1; value <= 13; ++value) {
    for (int suit = 1; suit <= 4; ++suit) {
      const CardCode card = MakeCard(value, suit);
      EXPECT_EQ(CardFromAscii(ToAscii(card)), card);
    }
  }
  EXPECT_EQ(ToAscii(MakeCard(9, 4)), "Ts");
  EXPECT_EQ(ToAscii(MakeCard(13, 1)), "Ah");
  EXPECT_EQ(ToAscii(MakeCard(1, 2)), "2d");
  EXPECT_EQ(ToAscii(EmptyCard), "##");
}

TEST(CardCode, AsciiNotationRejectsAnythingElse) {
  for (const char* text : {"", "A", "Ahh", "1h", "ah", "AH", "Ax", "##", "10s"}) {
    EXPECT_FALSE(CardFromAscii(text).has_value()) << text;
  }
}

TEST(CardCode, SuitIndexFollowsHeartsDiamondsClubsSpades) {
  EXPECT_EQ(SuitIndexOf(SuitChar::Hearts), 1);
  EXPECT_EQ(SuitIndexOf(SuitChar::Diamonds), 2);
  EXPECT_EQ(SuitIndexOf(SuitChar::Clubs), 3);
  EXPECT_EQ(SuitIndexOf(SuitChar::Spades), 4);
  EXPECT_EQ(SuitIndexOf('#'), 0);
}

}  // namespace
}  // namespace vantor
