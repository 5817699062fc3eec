#pragma once

#include <cstdint>

#include "TableState.h"

namespace vantor {

// Deck value 1..52: suit index (v - 1) mod 4 + 1, rank value (v - 1) div 4 + 1,
// so 1 is the two of hearts and 52 the ace of spades.
CardCode CardOfDeckValue(int value);

// A random permutation of the 52 cards, drawn from a generator seeded with `seed`.
void ShuffleDeck(TableState& table, std::uint32_t seed);
void ResetHands(TableState& table);
// The seat at this table where the server's seat sits, for the instance's own number.
SeatIndex LocalSeat(int ownNumber, SeatIndex serverSeat);
// Thirteen cards to each seat from Deck, rotated for the own number, then sorted.
void DealHands(TableState& table, int ownNumber);

}  // namespace vantor
