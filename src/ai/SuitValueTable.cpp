#include "SuitValueTable.h"

#include <array>
#include <cassert>
#include <string_view>

namespace vantor {
namespace {

using ValueRow = std::array<double, MaxLowCount + 1>;

struct TableRow {
  std::string_view Honours;  // "AKQJ" ... "-" for none
  ValueRow Values;           // by the number of cards two to ten, 0..9
};

// Expected tricks when the suit is trumps.
constexpr std::array<TableRow, HonourSets> TrumpRows = {{
    {"AKQJ", {4.0, 4.6, 5.7, 6.8, 7.9, 9.0, 10.0, 11.0, 12.0, 13.0}},
    {"AKQ", {3.0, 3.5, 4.6, 5.7, 6.8, 7.9, 9.0, 10.0, 11.0, 12.0}},
    {"AKJ", {2.3, 2.7, 3.5, 5.4, 6.5, 7.6, 8.9, 10.0, 11.0, 12.0}},
    {"AQJ", {2.3, 2.5, 3.2, 4.5, 5.5, 7.8, 9.2, 9.6, 11.0, 12.0}},
    {"KQJ", {2.0, 2.5, 3.0, 5.0, 5.7, 6.8, 7.9, 9.0, 10.0, 11.0}},
    {"AK", {2.0, 2.1, 2.3, 3.2, 5.0, 6.0, 7.5, 8.7, 9.9, 11.0}},
    {"AQ", {1.5, 1.9, 2.1, 3.2, 4.3, 5.4, 6.5, 8.0, 9.0, 10.4}},
    {"AJ", {1.2, 1.8, 2.2, 3.0, 4.0, 5.2, 6.5, 7.7, 9.0, 10.5}},
    {"KQ", {1.2, 1.5, 2.1, 2.4, 3.8, 5.2, 6.5, 7.6, 8.8, 10.0}},
    {"KJ", {0.8, 1.3, 1.8, 2.4, 3.6, 4.8, 6.0, 7.2, 8.4, 9.6}},
    {"QJ", {0.3, 1.0, 1.7, 2.5, 3.2, 4.3, 6.0, 7.2, 8.6, 9.8}},
    {"A", {1.0, 1.0, 1.2, 2.0, 2.6, 3.8, 5.4, 6.6, 7.8, 9.0}},
    {"K", {0.4, 0.6, 1.0, 1.8, 2.2, 2.8, 4.4, 6.0, 7.2, 8.4}},
    {"Q", {0.3, 0.4, 1.0, 1.6, 2.6, 2.8, 3.7, 5.0, 6.4, 7.7}},
    {"J", {0.2, 0.3, 0.6, 1.1, 2.2, 2.6, 3.8, 4.9, 6.8, 8.0}},
    {"-", {0.0, 0.1, 0.4, 0.6, 1.0, 2.2, 3.4, 4.6, 5.8, 7.0}},
}};

// Expected tricks when the suit is a side suit: length beyond the honours
// mostly gets ruffed away.
constexpr std::array<TableRow, HonourSets> SideRows = {{
    {"AKQJ", {2.8, 2.5, 2.0, 1.5, 1.0, 0.8, 0.5, 0.2, 0.1, 0.0}},
    {"AKQ", {3.2, 3.0, 2.5, 2.2, 2.0, 1.5, 1.0, 0.5, 0.2, 0.1}},
    {"AKJ", {2.0, 1.9, 1.8, 1.7, 1.6, 1.5, 1.0, 0.5, 0.2, 0.1}},
    {"AQJ", {1.6, 1.5, 1.4, 1.3, 1.2, 1.1, 1.0, 0.5, 0.2, 0.1}},
    {"KQJ", {1.5, 1.2, 1.0, 0.9, 0.5, 0.4, 0.3, 0.2, 0.1, 0.0}},
    {"AK", {2.0, 1.9, 1.8, 1.7, 1.6, 1.5, 1.0, 0.8, 0.5, 0.2}},
    {"AQ", {1.9, 1.8, 1.7, 1.6, 1.4, 1.2, 1.0, 0.8, 0.5, 0.2}},
    {"AJ", {1.6, 1.5, 1.4, 1.3, 1.2, 1.1, 1.0, 0.8, 0.5, 0.2}},
    {"KQ", {1.0, 0.9, 0.8, 0.7, 0.5, 0.4, 0.3, 0.2, 0.1, 0.0}},
    {"KJ", {1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1}},
    {"QJ", {0.3, 0.3, 0.2, 0.2, 0.1, 0.1, 0.0, 0.0, 0.0, 0.0}},
    {"A", {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}},
    {"K", {0.5, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.8, 0.5}},
    {"Q", {0.0, 0.0, 0.3, 0.3, 0.2, 0.2, 0.1, 0.1, 0.0, 0.0}},
    {"J", {0.0, 0.0, 0.0, 0.1, 0.1, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"-", {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
}};

constexpr int HonourSetOf(std::string_view honours) {
  int set = 0;
  for (const char honour : honours) {
    if (honour == 'A') set |= Honour::Ace;
    if (honour == 'K') set |= Honour::King;
    if (honour == 'Q') set |= Honour::Queen;
    if (honour == 'J') set |= Honour::Jack;
  }
  return set;
}

// The rows above, indexed by honour set.
constexpr std::array<SuitValue, HonourSets*(MaxLowCount + 1)> ValuesBySet = [] {
  std::array<SuitValue, HonourSets*(MaxLowCount + 1)> values{};
  for (std::size_t row = 0; row < TrumpRows.size(); ++row) {
    const int set = HonourSetOf(TrumpRows[row].Honours);
    for (int low = 0; low <= MaxLowCount; ++low) {
      const auto column = static_cast<std::size_t>(low);
      values[static_cast<std::size_t>(set * (MaxLowCount + 1) + low)] = {
          TrumpRows[row].Values[column], SideRows[row].Values[column]};
    }
  }
  return values;
}();

static_assert(
    [] {
      for (std::size_t row = 0; row < TrumpRows.size(); ++row) {
        if (TrumpRows[row].Honours != SideRows[row].Honours) return false;
        for (std::size_t other = 0; other < row; ++other) {
          if (HonourSetOf(TrumpRows[row].Honours) == HonourSetOf(TrumpRows[other].Honours))
            return false;
        }
      }
      return true;
    }(),
    "both tables list every honour set once, in the same order");

int HonourOf(unsigned char rankChar) {
  switch (rankChar) {
    case RankChar::Ace: return Honour::Ace;
    case RankChar::King: return Honour::King;
    case RankChar::Queen: return Honour::Queen;
    case RankChar::Jack: return Honour::Jack;
    default: return 0;
  }
}

}  // namespace

SuitValue SuitValueOf(int honourSet, int lowCount) {
  assert(honourSet >= 0 && honourSet < HonourSets && lowCount >= 0 && lowCount <= MaxLowCount);
  return ValuesBySet[static_cast<std::size_t>(honourSet * (MaxLowCount + 1) + lowCount)];
}

SuitValue EvaluateSuit(const HandRow& hand, unsigned char suitChar) {
  int honourSet = 0;
  int lowCount = 0;
  for (int slot = 1; slot <= CardsPerHand; ++slot) {
    if (hand[slot].IsEmpty() || hand[slot].Suit != suitChar) continue;
    const int honour = HonourOf(hand[slot].Rank);
    if (honour != 0) {
      honourSet |= honour;
    } else {
      ++lowCount;
    }
  }
  return SuitValueOf(honourSet, lowCount);
}

}  // namespace vantor
