#pragma once

#include <vector>

#include "TableState.h"

namespace vantor {

// One card decision of a seat written down the way people write it: its
// cards, the trick so far and what is known of the hand. Tools and tests turn
// it into a table to ask ChooseCard.
struct TrickSnapshot {
  SeatIndex Seat = 1;
  std::vector<CardCode> Hand;
  std::vector<CardCode> Trick;   // cards on the table, lead first (at most 3)
  std::vector<CardCode> Played;  // cards of the completed tricks in play order
  OneBased<int, SeatCount> Bids;
  OneBased<int, SeatCount> Tricks;
  OneBased<OneBased<bool, 4>, SeatCount> Voids;  // seat x suit index
  bool TrumpBroken = false;
  OneBased<int, SeatCount> CardsLeft;  // of the other seats; the seat's own is its hand's size
  SeatIndex FirstBidder = 1;
};

// The table with the seat to play: its hand sorted as the game sorts it, the
// other hands empty.
TableState TableOf(const TrickSnapshot& snapshot);

}  // namespace vantor
