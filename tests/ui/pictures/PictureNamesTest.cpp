#include <gtest/gtest.h>

#include "DeckNames.h"
#include "DeckTable.h"
#include "PictureNames.h"
#include "TextCatalogue.h"

namespace vantor::pictures {
namespace {

struct BorrowCase {
  int deck;
  const char* tag;
  const char* numbers;
  const char* aces;
};

void PrintTo(const BorrowCase& c, std::ostream* out) { *out << "deck " << c.deck; }

class BorrowedCards : public ::testing::TestWithParam<BorrowCase> {};

TEST_P(BorrowedCards, NumberCardsAndAcesComeFromTheLendingDeck) {
  const BorrowCase& c = GetParam();
  const DeckInfo info = DeckOf(c.deck);
  EXPECT_EQ(info.Tag, c.tag);
  EXPECT_EQ(info.NumberTag, c.numbers);
  EXPECT_EQ(info.AceTag, c.aces);
}

INSTANTIATE_TEST_SUITE_P(
    Decks, BorrowedCards,
    ::testing::Values(BorrowCase{0, "", "", ""}, BorrowCase{1, "Med", "Med", "Med"},
                      BorrowCase{6, "Cor", "Mod", "Cor"}, BorrowCase{7, "Cro", "Mod", "Mod"},
                      BorrowCase{10, "His", "Mod", "Mod"}, BorrowCase{13, "Par", "Mod", "Mod"},
                      BorrowCase{19, "Cl2", "Sea", "Sea"}, BorrowCase{20, "Hea", "Sea", "Sea"},
                      BorrowCase{25, "Boy", "Rhi", "Boy"}, BorrowCase{27, "USR", "Big", "USR"},
                      BorrowCase{30, "SkT", "SkT", "SkT"}, BorrowCase{47, "Cze", "Cze", "Cze"}));

TEST(BorrowedCards, LendersLiveInTheSamePackAsTheBorrower) {
  for (int deck = 1; deck < DeckCount; ++deck) {
    const DeckInfo info = DeckOf(deck);
    for (const QString& lender : {info.NumberTag, info.AceTag}) {
      int lenderDeck = 0;
      for (int other = 1; other < DeckCount; ++other)
        if (DeckOf(other).Tag == lender && DeckPackFile(other) == DeckPackFile(deck))
          lenderDeck = other;
      EXPECT_NE(lenderDeck, 0) << "deck " << deck << " borrows from " << lender.toStdString();
    }
  }
}

TEST(DeckTable, WideNarrowAndPacks) {
  const auto narrow = [](int deck) { return DeckOf(deck).Narrow; };
  for (int deck : {0, 1, 27, 40, 45}) EXPECT_FALSE(narrow(deck)) << deck;
  for (int deck : {28, 35, 39, 41, 44, 46, 47}) EXPECT_TRUE(narrow(deck)) << deck;
  EXPECT_EQ(DeckPackFile(0), "");
  EXPECT_EQ(DeckPackFile(31), "QelCards06A.dll");
  EXPECT_EQ(DeckPackFile(32), "QelCards06B.dll");
  EXPECT_EQ(DeckPackFile(39), "QelCards06B.dll");
  EXPECT_EQ(DeckPackFile(40), "QelCards06C.dll");
  EXPECT_EQ(DeckSuitIcon(30), SuitIcon::German);
  EXPECT_EQ(DeckSuitIcon(42), SuitIcon::Spanish);
  EXPECT_EQ(DeckSuitIcon(46), SuitIcon::Italian);
  EXPECT_EQ(DeckSuitIcon(40), SuitIcon::Standard);
  // An unknown number is the built-in deck.
  EXPECT_EQ(DeckOf(48).Tag, "");
}

TEST(DeckNames, FollowTheDeckNumbers) {
  SetLanguage(0);
  EXPECT_EQ(DeckName(0), "Classical-1");
  EXPECT_EQ(DeckName(17), "Four Reigns of English History");
  EXPECT_EQ(DeckName(30), "Skat - Tournament suits");
  EXPECT_EQ(DeckName(47), "Czech");
  EXPECT_EQ(DeckName(99), "Classical-1");
}

TEST(PictureNames, AreBuiltFromTheirParts) {
  EXPECT_EQ(FaceName(1, 1, "", ""), "Ch02");
  EXPECT_EQ(FaceName(4, 13, "Med", "B"), "Pi5AMedB");
  EXPECT_EQ(FaceName(2, 9, "Sea", ""), "Bu10Sea");
  EXPECT_EQ(FaceName(3, 10, "", "B"), "Kr2JB");
  EXPECT_EQ(BackName(1, "", ""), "Ob01Mo");
  EXPECT_EQ(BackName(6, "Cl1", "U"), "Ob06SuCl1U");
  EXPECT_EQ(BackName(1, "", "", true), "Ob01MoR");
  EXPECT_EQ(BackName(10, "Oth", "B"), "Ob10XXOthB");
  EXPECT_EQ(BackgroundName(5, 6, true), "Fon05Fi");
  EXPECT_EQ(BackgroundName(3, 3, true), "Fon03Ye");
  EXPECT_EQ(BackgroundName(10, 4, false), "Fon10B1B");
  EXPECT_EQ(CardMarkName('o', true), "GCardOrangSm");
  EXPECT_EQ(CardMarkName('n', false), "GCardNavyBg");
  EXPECT_EQ(CardMarkName('#', true), "");
  EXPECT_EQ(BackSetTag(12), "Rus");
  EXPECT_EQ(BackCount(8), 10);
  EXPECT_EQ(BackCount(12), 7);
}

}  // namespace
}  // namespace vantor::pictures
