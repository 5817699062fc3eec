#pragma once

#include <bit>
#include <cstdint>

#include "CardCode.h"

namespace vantor::expert {

// A set of cards as 52 bits: suit index (hearts, diamonds, clubs, spades) times
// thirteen plus rank, so a higher card of a suit is a higher bit and the
// search compares, finds and removes cards with single instructions.
using CardMask = std::uint64_t;
using CardIndex = int;  // 0..51

inline constexpr int SpadeSuit = 3;  // suit index 4, counted from 0
inline constexpr CardMask SuitBits = 0x1FFF;

constexpr CardMask SuitMask(int suit) { return SuitBits << (13 * suit); }
constexpr CardMask Bit(CardIndex card) { return CardMask{1} << card; }
constexpr int SuitOf(CardIndex card) { return card / 13; }
constexpr int RankOf(CardIndex card) { return card % 13; }
constexpr int Count(CardMask cards) { return std::popcount(cards); }
constexpr CardIndex Lowest(CardMask cards) { return std::countr_zero(cards); }
constexpr CardIndex Highest(CardMask cards) { return 63 - std::countl_zero(cards); }
// The cards of the same suit ranked above `card`.
constexpr CardMask Above(CardIndex card) {
  return SuitMask(SuitOf(card)) & ~((Bit(card) << 1) - 1);
}

inline CardIndex IndexOf(CardCode card) {
  return (SuitIndexOf(card.Suit) - 1) * 13 + RankValueOf(card) - 1;
}
inline CardCode CodeOf(CardIndex card) {
  return MakeCard(static_cast<RankValue>(RankOf(card) + 1), SuitOf(card) + 1);
}

}  // namespace vantor::expert
