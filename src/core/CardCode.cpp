#include "CardCode.h"

#include <array>

namespace vantor {
namespace {

constexpr std::array<unsigned char, 13> RankChars = {'2',
                                                     '3',
                                                     '4',
                                                     '5',
                                                     '6',
                                                     '7',
                                                     '8',
                                                     '9',
                                                     RankChar::Ten,
                                                     RankChar::Jack,
                                                     RankChar::Queen,
                                                     RankChar::King,
                                                     RankChar::Ace};
// Cards are read on every decision of the computer players: look-ups by byte.
constexpr std::array<RankValue, 256> RankValueByChar = [] {
  std::array<RankValue, 256> values{};
  values.fill(NoRank);
  for (std::size_t i = 0; i < RankChars.size(); ++i)
    values[RankChars[i]] = static_cast<RankValue>(i + 1);
  return values;
}();
constexpr std::array<int, 256> SuitIndexByChar = [] {
  std::array<int, 256> indexes{};
  for (int i = 1; i <= 4; ++i) indexes[SuitChars[i]] = i;
  return indexes;
}();

constexpr std::string_view AsciiRanks = "23456789TJQKA";
constexpr std::string_view AsciiSuits = "hdcs";

}  // namespace

unsigned char RankCharOf(RankValue value) { return RankChars.at(value - 1u); }

RankValue RankValueOf(CardCode card) {
  return SuitIndexOf(card.Suit) != 0 ? RankValueByChar[card.Rank] : NoRank;
}

int SuitIndexOf(unsigned char suitChar) { return SuitIndexByChar[suitChar]; }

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
