#include "HandView.h"

#include <algorithm>
#include <bit>

namespace vantor {
namespace {

constexpr RankSet AllRanks = 0x3FFE;  // bits 1..13
constexpr int LowestMasterRank = 3;   // the four

constexpr RankSet RanksAbove(int rank) {
  return rank >= 13 ? 0 : static_cast<RankSet>(AllRanks & ~((2u << rank) - 1));
}
constexpr RankSet RanksBelow(int rank) {
  return rank <= 1 ? 0 : static_cast<RankSet>(AllRanks & ((1u << std::min(rank, 14)) - 1));
}

int Highest(RankSet ranks) { return ranks == 0 ? 0 : std::bit_width(ranks) - 1; }
int Lowest(RankSet ranks) { return ranks == 0 ? 0 : std::countr_zero(ranks); }

}  // namespace

bool HoldsMaster(RankSet held, RankSet played) {
  for (int rank = 13; rank >= LowestMasterRank; --rank) {
    const bool holds = (held >> rank) & 1u;
    if (holds && (RanksAbove(rank) & ~played) == 0) return true;
  }
  return false;
}

HandView::HandView(const HandRow& cards, const HandRankRow& ranks) {
  for (int slot = 1; slot <= CardsPerHand; ++slot) {
    const int suit = cards[slot].IsEmpty() ? 0 : SuitIndexOf(cards[slot].Suit);
    const int rank = ranks[slot];
    const bool card = suit != 0 && rank >= 1 && rank <= 13;
    suitOfSlot_[slot] = static_cast<std::uint8_t>(card ? suit : 0);
    rankOfSlot_[slot] = static_cast<std::uint8_t>(card ? rank : 0);
    if (!card) continue;
    held_[suit] |= static_cast<RankSet>(1u << rank);
    slotOf_[suit][rank] = static_cast<std::uint8_t>(slot);
  }
}

int HandView::MaxRank(int suit) const { return Highest(held_[suit]); }
int HandView::MinRank(int suit) const { return Lowest(held_[suit]); }

int HandView::HighestOf(int suit) const { return SlotOf(suit, MaxRank(suit)); }
int HandView::LowestOf(int suit) const { return SlotOf(suit, MinRank(suit)); }

int HandView::LowestAbove(int suit, int rank) const {
  return SlotOf(suit, Lowest(held_[suit] & RanksAbove(rank)));
}

int HandView::HighestBelow(int suit, int rank) const {
  return SlotOf(suit, Highest(held_[suit] & RanksBelow(rank)));
}

template <typename SuitFilter>
int HandView::Extreme(SuitFilter wanted, bool highest) const {
  int bestSlot = 0;
  int bestRank = 0;
  for (int slot = 1; slot <= CardsPerHand; ++slot) {
    const int suit = suitOfSlot_[slot];
    if (suit == 0 || !wanted(suit)) continue;
    const int rank = rankOfSlot_[slot];
    if (bestSlot == 0 || (highest ? rank > bestRank : rank < bestRank)) {
      bestSlot = slot;
      bestRank = rank;
    }
  }
  return bestSlot;
}

int HandView::HighestOutside(int suit) const {
  const int slot = Extreme([suit](int other) { return other != suit; }, true);
  return slot != 0 ? slot : HighestOf(suit);
}

int HandView::LowestOutside(int suit) const {
  const int slot = Extreme([suit](int other) { return other != suit; }, false);
  return slot != 0 ? slot : LowestOf(suit);
}

int HandView::HighestOfOrAny(int suit) const {
  if (HasSuit(suit)) return HighestOf(suit);
  const int slot = Extreme([](int) { return true; }, true);
  return slot != 0 ? slot : 1;
}

}  // namespace vantor
