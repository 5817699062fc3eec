#include "NilSafety.h"

#include <array>
#include <span>

namespace vantor {
namespace {

// Cards of one suit by height: twos to fives, sixes to tens, jacks to aces.
struct SuitHeights {
  int Low = 0;
  int Middle = 0;
  int High = 0;
};

// One safe shape: exactly `Low` low cards, Middle within MiddleMin..MiddleMax,
// at most HighMax high cards.
struct SafeLine {
  int Low;
  int MiddleMin;
  int MiddleMax;
  int HighMax;
};

constexpr int Any = 13;

constexpr std::array<SafeLine, 10> SideSuitLines = {{
    {4, 0, Any, Any},
    {3, 1, Any, Any},
    {3, 0, Any, 2},
    {2, 2, Any, Any},
    {2, 1, 1, 3},
    {2, 0, 0, 0},
    {1, 3, Any, 0},
    {1, 2, 2, 1},
    {1, 0, 1, 0},
    {0, 0, 3, 0},
}};

// Spades cannot be discarded under anyone: no honour at all, and few cards.
constexpr std::array<SafeLine, 5> SpadeLines = {{
    {4, 0, 0, 0},
    {3, 0, 0, 0},
    {2, 0, 1, 0},
    {1, 0, 2, 0},
    {0, 0, 1, 0},
}};

SuitHeights HeightsOf(const HandRow& hand, unsigned char suitChar) {
  SuitHeights heights;
  for (int slot = 1; slot <= CardsPerHand; ++slot) {
    if (hand[slot].IsEmpty() || hand[slot].Suit != suitChar) continue;
    const RankValue rank = RankValueOf(hand[slot]);
    if (rank <= 4) {
      ++heights.Low;
    } else if (rank <= 9) {
      ++heights.Middle;
    } else {
      ++heights.High;
    }
  }
  return heights;
}

bool NilSafe(const SuitHeights& heights, std::span<const SafeLine> lines) {
  for (const SafeLine& line : lines) {
    if (heights.Low == line.Low && heights.Middle >= line.MiddleMin &&
        heights.Middle <= line.MiddleMax && heights.High <= line.HighMax) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool NilSafeHand(const HandRow& hand) {
  for (int suit = 1; suit <= 4; ++suit) {
    const bool spades = SuitChars[suit] == SuitChar::Spades;
    if (!NilSafe(HeightsOf(hand, SuitChars[suit]),
                 spades ? std::span<const SafeLine>(SpadeLines)
                        : std::span<const SafeLine>(SideSuitLines))) {
      return false;
    }
  }
  return true;
}

}  // namespace vantor
