#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "OneBased.h"

namespace vantor {

// Rank and suit characters are bytes of code page 1251: the initials of the
// Russian card names, as stored in deals, hands and network messages.
namespace RankChar {
inline constexpr unsigned char Ten = '1';
inline constexpr unsigned char Jack = 0xC2;
inline constexpr unsigned char Queen = 0xC4;
inline constexpr unsigned char King = 0xCA;
inline constexpr unsigned char Ace = 0xD2;
}  // namespace RankChar

namespace SuitChar {
inline constexpr unsigned char Hearts = 0xF7;
inline constexpr unsigned char Diamonds = 0xE1;
inline constexpr unsigned char Clubs = 0xEA;
inline constexpr unsigned char Spades = 0xEF;
inline constexpr unsigned char None = '#';
}  // namespace SuitChar

// Suit index order 1..4: hearts, diamonds, clubs, spades.
inline constexpr OneBased<unsigned char, 4> SuitChars = [] {
  OneBased<unsigned char, 4> chars;
  chars[1] = SuitChar::Hearts;
  chars[2] = SuitChar::Diamonds;
  chars[3] = SuitChar::Clubs;
  chars[4] = SuitChar::Spades;
  return chars;
}();

// 1 for the two up to 13 for the ace; 99 marks a slot without a card.
using RankValue = unsigned char;
inline constexpr RankValue NoRank = 99;

struct CardCode {
  unsigned char Rank = '#';
  unsigned char Suit = '#';

  bool IsEmpty() const { return Rank == '#' && Suit == '#'; }
  friend constexpr bool operator==(const CardCode&, const CardCode&) = default;
};

inline constexpr CardCode EmptyCard{};

// The rank character of rank value 1..13.
unsigned char RankCharOf(RankValue value);
// The rank value of a card, NoRank for an empty slot or an unknown character.
RankValue RankValueOf(CardCode card);
// 1..4 in SuitChars order, 0 for an unknown character.
int SuitIndexOf(unsigned char suitChar);
CardCode MakeCard(RankValue value, int suitIndex);

// Two-character ASCII notation for people and tools: "2".."9", "T", "J", "Q",
// "K", "A" followed by "h", "d", "c", "s" (e.g. "Ts", "Ah").
std::string ToAscii(CardCode card);
std::optional<CardCode> CardFromAscii(std::string_view text);

}  // namespace vantor
