#pragma once

#include <cstdint>

#include "TableState.h"

namespace vantor {

// Rank values of one suit as a set: bit r stands for rank value r (1..13).
using RankSet = std::uint16_t;

inline constexpr int SpadeSuit = 4;  // suit index of trumps

// Whether a card of `held` is the master of its suit: every higher card has
// been played. Only the four and above count; a two or three never does.
bool HoldsMaster(RankSet held, RankSet played);

// The seat's hand slots 1..13 as the card-play rules ask about them. Suits
// are suit indexes 1..4 (hearts, diamonds, clubs, spades); highest and lowest
// compare rank values only, the lower slot winning a tie between suits.
class HandView {
 public:
  HandView(const HandRow& cards, const HandRankRow& ranks);

  RankSet Held(int suit) const { return held_[suit]; }
  bool HasSuit(int suit) const { return held_[suit] != 0; }
  bool HasSideSuit() const { return HasSuit(1) || HasSuit(2) || HasSuit(3); }
  int SuitAt(int slot) const { return suitOfSlot_[slot]; }
  // 0 when the suit is not held.
  int MaxRank(int suit) const;
  int MinRank(int suit) const;

  // Slots; 1 when the hand has no such card.
  int HighestOf(int suit) const;
  int LowestOf(int suit) const;
  int LowestAbove(int suit, int rank) const;
  int HighestBelow(int suit, int rank) const;
  // The highest card of another suit; the highest card when all are of the suit.
  int HighestOutside(int suit) const;
  // The lowest card of another suit; the lowest card when all are of the suit.
  int LowestOutside(int suit) const;
  // The highest card of the suit, or the highest card of the hand.
  int HighestOfOrAny(int suit) const;

 private:
  int SlotOf(int suit, int rank) const { return rank == 0 ? 1 : slotOf_[suit][rank]; }
  // The best slot among the cards whose suit passes `wanted`.
  template <typename SuitFilter>
  int Extreme(SuitFilter wanted, bool highest) const;

  OneBased<RankSet, 4> held_;
  OneBased<OneBased<std::uint8_t, 13>, 4> slotOf_;
  OneBased<std::uint8_t, CardsPerHand> suitOfSlot_;  // 0 for an empty slot
  OneBased<std::uint8_t, CardsPerHand> rankOfSlot_;
};

}  // namespace vantor
