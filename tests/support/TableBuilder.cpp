#include "TableBuilder.h"

#include <algorithm>
#include <sstream>

namespace vantor::testing_support {

void Give(TableState& table, SeatIndex seat, const std::string& cards) {
  table.Hands[seat].fill(EmptyCard);
  table.HandRanks[seat].fill(NoRank);
  std::istringstream in(cards);
  std::string text;
  int slot = 0;
  while (in >> text) {
    const CardCode card = CardFromAscii(text).value();
    table.Hands[seat][++slot] = card;
    table.HandRanks[seat][slot] = RankValueOf(card);
  }
  table.CardsLeft[seat] = static_cast<std::uint8_t>(slot);
}

std::vector<CardCode> CardsOf(const std::string& cards) {
  std::vector<CardCode> list;
  std::istringstream in(cards);
  std::string text;
  while (in >> text) list.push_back(CardFromAscii(text).value());
  return list;
}

HandRow HandOf(const std::string& cards) {
  TableState table;
  Give(table, 1, cards);
  return table.Hands[1];
}

std::string Held(const TableState& table, SeatIndex seat) {
  std::string text;
  for (int slot = 1; slot <= CardsPerHand; ++slot) {
    if (slot > 1) text += ' ';
    text += ToAscii(table.Hands[seat][slot]);
  }
  return text;
}

bool RecordingEffects::Saw(const std::string& line) const {
  return std::find(Log.begin(), Log.end(), line) != Log.end();
}

std::vector<std::string> RecordingEffects::Sounds() const {
  std::vector<std::string> sounds;
  for (const std::string& line : Log) {
    if (line.rfind("sound ", 0) == 0) sounds.push_back(line.substr(6));
  }
  return sounds;
}

}  // namespace vantor::testing_support
