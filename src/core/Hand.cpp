#include "Hand.h"

#include <algorithm>
#include <array>
#include <tuple>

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
  struct Held {
    long Order;  // of the suit in SortSuitOrder
    RankValue Rank;
    CardCode Card;
  };
  std::array<Held, CardsPerHand> held;
  std::size_t count = 0;
  for (int slot = 1; slot <= CardsPerHand; ++slot) {
    const auto suit = std::find(SortSuitOrder.begin(), SortSuitOrder.end(), hand[slot].Suit);
    if (suit == SortSuitOrder.end() || ranks[slot] < 1 || ranks[slot] > 13) continue;
    held[count++] = {suit - SortSuitOrder.begin(), ranks[slot], hand[slot]};
  }
  // Insertion sort: at most thirteen cards, and equal ones keep their slot order.
  for (std::size_t i = 1; i < count; ++i) {
    const Held card = held[i];
    std::size_t j = i;
    for (; j > 0 && std::tie(card.Order, card.Rank) < std::tie(held[j - 1].Order, held[j - 1].Rank);
         --j) {
      held[j] = held[j - 1];
    }
    held[j] = card;
  }
  for (int slot = 1; slot <= CardsPerHand; ++slot) {
    const auto index = static_cast<std::size_t>(slot - 1);
    hand[slot] = index < count ? held[index].Card : EmptyCard;
    ranks[slot] = index < count ? held[index].Rank : NoRank;
  }
  table.CardsLeft[seat] = static_cast<std::uint8_t>(count);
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
