#include "HandEvaluation.h"

#include <array>
#include <cmath>
#include <limits>

#include "SuitValueTable.h"

namespace vantor {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the bid arithmetic needs the x87 80-bit long double");

constexpr int SpadeIndex = 4;

struct ShapeLine {
  int SideCards;  // cards of the side suit: 0 void, 1 singleton, 2 doubleton
  int MinSpades;
  double Bonus;
};

// Tried top to bottom for each side suit.
constexpr std::array<ShapeLine, 6> ShapeLines = {{
    {0, 5, 1.4},
    {0, 4, 1.2},
    {0, 3, 1.0},
    {1, 5, 0.8},
    {1, 3, 0.6},
    {2, 3, 0.4},
}};

}  // namespace

OneBased<int, 4> SuitLengths(const HandRow& hand) {
  OneBased<int, 4> lengths;
  for (int slot = 1; slot <= CardsPerHand; ++slot) {
    const int suit = SuitIndexOf(hand[slot].Suit);
    if (suit != 0) ++lengths[suit];
  }
  return lengths;
}

double ShapeBonus(const OneBased<int, 4>& lengths) {
  for (int suit = 1; suit < SpadeIndex; ++suit) {
    for (const ShapeLine& line : ShapeLines) {
      if (lengths[suit] == line.SideCards && lengths[SpadeIndex] >= line.MinSpades)
        return line.Bonus;
    }
  }
  return 0.0;
}

double HandValue(const HandRow& hand) {
  // The bids were tuned on sums in 80-bit extended precision, rounded to
  // double only at the two points below. A total such as 5.2 lands just
  // above or just below 5.2 depending on its addends, and that decides
  // whether the hand loses a trick, so the roundings have to be these.
  long double sum = 0.0L;
  for (int suit = 1; suit <= SpadeIndex; ++suit) {
    const SuitValue value = EvaluateSuit(hand, SuitChars[suit]);
    sum += suit == SpadeIndex ? value.TrumpValue : value.SideValue;
  }
  const auto total = static_cast<double>(sum);
  const long double withBonus =
      static_cast<long double>(total) + static_cast<long double>(ShapeBonus(SuitLengths(hand)));
  return static_cast<double>(withBonus);
}

int TricksFromValue(double value) {
  const double fraction = value - std::trunc(value);
  if (fraction <= 0.2) value -= 0.3;
  return static_cast<int>(std::trunc(value));
}

}  // namespace vantor
