#include "CardCode.h"

#include <array>

namespace vantor {
namespace {

constexpr std::array<unsigned char, 13> RankChars = {
    '2', '3', '4', '5', '6', '7', '8', '9',
    RankChar::Ten, RankChar::Jack, RankChar::Queen, RankChar::King, RankChar::Ace};
constexpr std::string_view AsciiRanks = "23456789TJQKA";
constexpr std::string_view AsciiSuits = "hdcs";

}  // namespace

unsigned char RankCharOf(RankValue value) { return RankChars.at(value - 1u); }

RankValue RankValueOf(CardCode card) {
  for (std::size_t i = 0; i < RankChars.size(); ++i) {
    if (RankChars[i] == card.Rank && SuitIndexOf(card.Suit) != 0) {
      return static_cast<RankValue>(i + 1);
    }
  }
  return NoRank;
}

int SuitIndexOf(unsigned char suitChar) {
  for (int i = 1; i <= 4; ++i) {
    if (SuitChars[i] == suitChar) return i;
  }
  return 0;
}

CardCode MakeCard(RankValue value, int suitIndex) {
  return CardCode{RankCharOf(value), SuitChars[suitIndex]};
}

std::string ToAscii(CardCode card) {
  const RankValue value = RankValueOf(card);
  if (value == NoRank) return "##";
  return {AsciiRanks[value - 1u], AsciiSuits[static_cast<std::size_t>(SuitIndexOf(card.Suit) - 1)]};
}

std::optional<CardCode> CardFromAscii(std::string_view text) {
  if (text.size() != 2) return std::nullopt;
  const auto rank = AsciiRanks.find(text[0]);
  const auto suit = AsciiSuits.find(text[1]);
  if (rank == std::string_view::npos || suit == std::string_view::npos) return std::nullopt;
  return MakeCard(static_cast<RankValue>(rank + 1), static_cast<int>(suit + 1));
}

}  // namespace vantor
