#pragma once

#include "TableState.h"

namespace vantor {

// Hearts, clubs, diamonds, spades, each ascending; compacts the hand into
// slots 1..n and sets CardsLeft, so a slot number names a card.
void SortHand(TableState& table, SeatIndex seat);
// True when any of slots 1..13 holds a card of the suit.
bool HasSuit(const HandRow& hand, unsigned char suitChar);

// Why a card may not be played now.
namespace Illegal {
inline constexpr int None = 0;
inline constexpr int MustFollow = 1;         // the led suit is held
inline constexpr int SpadesNotBroken = 2;    // no spade lead before spades are broken
inline constexpr int SpadeOnFirstTrick = 3;  // a side suit must be discarded on trick one
}  // namespace Illegal

int IllegalCard(const TableState& table, SeatIndex seat, int slot);

}  // namespace vantor
