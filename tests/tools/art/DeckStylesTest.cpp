#include <gtest/gtest.h>

#include <map>

#include "DeckStyles.h"
#include "DeckTable.h"

namespace vantor::art {
namespace {

using pictures::DeckCount;

bool DrawnByUs(int deck) { return deck > 0 && SvgDeckFile(deck).isEmpty(); }

TEST(DeckStyles, NationalDecksKeepTheirSignsAndLetters) {
  struct Case {
    int deck;
    SuitShapes shapes;
    const char* letters;  // jack, queen, king, ace
  };
  const Case cases[] = {
      {41, SuitShapes::Spanish, "SCR1"},       {42, SuitShapes::Spanish, "SCR1"},
      {43, SuitShapes::Spanish, "SCR1"},       {44, SuitShapes::Spanish, "SCR1"},
      {47, SuitShapes::German, "JQKA"},        {36, SuitShapes::French, "ВДКТ"},
      {37, SuitShapes::FrenchRounded, "ВДКТ"}, {39, SuitShapes::FrenchSlender, "ВДКТ"},
  };
  for (const Case& c : cases) {
    const FaceStyle style = DeckStyle(c.deck);
    EXPECT_EQ(style.Shapes, c.shapes) << "deck " << c.deck;
    const QString letters = QString::fromUtf8(c.letters);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(style.CourtLetters[i], letters.mid(i, 1)) << "deck " << c.deck;
  }
}

// Decks next to each other in the selector must not look alike.
TEST(DeckStyles, NeighboursHaveDifferentCourtDrawings) {
  std::map<CourtDrawing, int> uses;
  int previous = -1;
  for (int deck = 1; deck < DeckCount; ++deck) {
    if (!DrawnByUs(deck)) continue;
    const FaceStyle style = DeckStyle(deck);
    ++uses[style.Drawing];
    if (previous >= 0) {
      EXPECT_NE(style.Drawing, DeckStyle(previous).Drawing) << "decks " << previous << ", " << deck;
    }
    previous = deck;
  }
  ASSERT_EQ(uses.size(), 4u);
  for (const auto& [drawing, count] : uses) EXPECT_GE(count, 6) << static_cast<int>(drawing);
}

}  // namespace
}  // namespace vantor::art
