#include "CardPictureName.h"

#include <array>
#include <string_view>

namespace vantor {
namespace {

// In SuitChars order: hearts, diamonds, clubs, spades.
constexpr std::array<std::string_view, 4> SuitPrefixes = {"Ch", "Bu", "Kr", "Pi"};
// By rank value 1 (two) .. 13 (ace); the court cards sort after the numbers.
constexpr std::array<std::string_view, 13> RankParts = {"02", "03", "04", "05", "06", "07", "08",
                                                        "09", "10", "2J", "3Q", "4K", "5A"};

}  // namespace

std::string CardPictureName(CardCode card) {
  const RankValue value = RankValueOf(card);
  if (value == NoRank) return {};
  return std::string(SuitPrefixes[static_cast<std::size_t>(SuitIndexOf(card.Suit) - 1)]) +
         std::string(RankParts[value - 1u]);
}

}  // namespace vantor
