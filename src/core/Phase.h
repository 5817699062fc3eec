#pragma once

#include <cstdint>

#include "Seat.h"

namespace vantor {

// The step of a hand the table is in; every handler looks at it first. The
// values are fixed: a seat's bid and card phases are numbered after the seat.
enum class Phase : std::uint8_t {
  NoHand = 0,  // nothing dealt since the program started
  LeftBids = 1,
  PartnerBids = 2,
  RightBids = 3,
  PersonBids = 4,
  BidsComplete = 5,
  TrickComplete = 6,  // waits for "Ok"
  LeftPlays = 11,
  PartnerPlays = 12,
  RightPlays = 13,
  PersonPlays = 14,
  HandPlayed = 25,  // the next tick scores the hand
  HandScored = 30,  // score table shown
};

// The phase in which the seat's bid is due.
constexpr Phase BiddingPhase(SeatIndex seat) {
  return static_cast<Phase>(static_cast<int>(Phase::LeftBids) + seat - 1);
}

// The phase in which the seat's card is due.
constexpr Phase PlayingPhase(SeatIndex seat) {
  return static_cast<Phase>(static_cast<int>(Phase::LeftPlays) + seat - 1);
}

// The seat whose bid is due; 0 outside the bidding.
constexpr SeatIndex BiddingSeat(Phase phase) {
  const int seat = static_cast<int>(phase) - static_cast<int>(Phase::LeftBids) + 1;
  return seat >= 1 && seat <= SeatCount ? seat : 0;
}

// The seat whose card is due; 0 outside the play of a trick.
constexpr SeatIndex PlayingSeat(Phase phase) {
  const int seat = static_cast<int>(phase) - static_cast<int>(Phase::LeftPlays) + 1;
  return seat >= 1 && seat <= SeatCount ? seat : 0;
}

constexpr bool IsBidding(Phase phase) { return BiddingSeat(phase) != 0; }
constexpr bool IsPlaying(Phase phase) { return PlayingSeat(phase) != 0; }

// A seat is to play, or the hand is played out or scored. A complete trick
// is left out: the table keeps the pace it had.
constexpr bool PlayHasBegun(Phase phase) {
  return IsPlaying(phase) || phase == Phase::HandPlayed || phase == Phase::HandScored;
}

}  // namespace vantor
