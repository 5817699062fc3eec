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

std::string Label(GameSound sound) {
  switch (sound) {
    case GameSound::Deal: return "Deal";
    case GameSound::Bid: return "Bid";
    case GameSound::NilBid: return "NilBid";
    case GameSound::Card: return "Card";
    case GameSound::TrumpBroken: return "TrumpBroken";
    case GameSound::CardRefused: return "CardRefused";
    case GameSound::HandWon: return "HandWon";
    case GameSound::HandLost: return "HandLost";
    case GameSound::GameWon: return "GameWon";
    case GameSound::GameLost: return "GameLost";
    case GameSound::ChatLine: return "ChatLine";
    case GameSound::GameInterrupted: return "GameInterrupted";
  }
  return "?";
}

std::string Label(ActionKind kind) {
  switch (kind) {
    case ActionKind::Deal: return "Deal";
    case ActionKind::Begin: return "Begin";
    case ActionKind::Bid: return "Bid";
    case ActionKind::Card: return "Card";
    case ActionKind::TrickCollected: return "TrickCollected";
    case ActionKind::NextHand: return "NextHand";
  }
  return "?";
}

void RecordingEffects::Announce(const GameAction& action) {
  std::string line = "announce " + Label(action.Kind);
  if (action.Kind == ActionKind::Bid || action.Kind == ActionKind::Card) {
    line.append(" ").append(std::to_string(action.Value));
  }
  Log.push_back(line);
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
