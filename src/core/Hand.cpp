#include "Hand.h"

#include <array>
#include <utility>
#include <vector>

namespace vantor {
namespace {

constexpr std::array<unsigned char, 4> SortSuitOrder = {SuitChar::Hearts, SuitChar::Clubs,
                                                        SuitChar::Diamonds, SuitChar::Spades};

bool HasSideSuit(const HandRow& hand) {
  return HasSuit(hand, SuitChar::Hearts) || HasSuit(hand, SuitChar::Diamonds) ||
         HasSuit(hand, SuitChar::Clubs);
}

}  // namespace

void SortHand(TableState& table, SeatIndex seat) {
  HandRow& hand = table.Hands[seat];
  HandRankRow& ranks = table.HandRanks[seat];
  std::vector<std::pair<CardCode, RankValue>> sorted;
  for (const unsigned char suit : SortSuitOrder) {
    for (RankValue rank = 1; rank <= 13; ++rank) {
      for (int slot = 1; slot <= CardsPerHand; ++slot) {
        if (hand[slot].Suit == suit && ranks[slot] == rank) {
          sorted.emplace_back(hand[slot], rank);
          hand[slot] = EmptyCard;
          ranks[slot] = NoRank;
        }
      }
    }
  }
  for (int slot = 1; slot <= CardsPerHand; ++slot) {
    const bool held = slot <= static_cast<int>(sorted.size());
    hand[slot] = held ? sorted[static_cast<std::size_t>(slot - 1)].first : EmptyCard;
    ranks[slot] = held ? sorted[static_cast<std::size_t>(slot - 1)].second : NoRank;
  }
  table.CardsLeft[seat] = static_cast<std::uint8_t>(sorted.size());
}

bool HasSuit(const HandRow& hand, unsigned char suitChar) {
  for (int slot = 1; slot <= CardsPerHand; ++slot) {
    if (!hand[slot].IsEmpty() && hand[slot].Suit == suitChar) return true;
  }
  return false;
}

int IllegalCard(const TableState& table, SeatIndex seat, int slot) {
  const HandRow& hand = table.Hands[seat];
  const unsigned char suit = hand[slot].Suit;
  const bool spade = suit == SuitChar::Spades;
  int result = Illegal::None;
  if (table.TrickPosition == 1 && spade && !table.TrumpBroken && HasSideSuit(hand)) {
    result = Illegal::SpadesNotBroken;
  }
  if (table.TrickPosition >= 2 && spade && table.CardsLeft[seat] == CardsPerHand &&
      HasSideSuit(hand)) {
    result = Illegal::SpadeOnFirstTrick;
  }
  if (suit == table.LedSuit || table.TrickPosition == 1) return result;
  return HasSuit(hand, table.LedSuit) ? Illegal::MustFollow : result;
}

}  // namespace vantor
