#pragma once

#include "HandView.h"

namespace vantor {

// Whether the partnership wants this trick (Max) or wants to lose it (Min).
enum class PlayMode { Max, Min };

// The two partnerships' bids and tricks as seen from one seat.
struct Contract {
  int OurTricks = 0;
  int OurBid = 0;
  int TheirTricks = 0;
  int TheirBid = 0;

  bool TheyMade() const { return TheirTricks >= TheirBid; }
};

Contract ContractOf(const TableState& table, SeatIndex seat);

// Min once both sides have their bids, or once the opponents have theirs and
// the spades the seat holds are sure to take exactly the tricks still needed.
// `played` holds the spades of completed tricks.
PlayMode DecidePlayMode(const Contract& contract, RankSet spadesHeld, RankSet spadesPlayed);

}  // namespace vantor
