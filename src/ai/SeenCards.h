#pragma once

#include <array>
#include <random>

#include "Playout.h"
#include "TableState.h"

namespace vantor::expert {

// What one seat knows of the hand in play: its own cards, every card played
// and by whom, who has shown out of which suit, and how many cards each seat
// still holds. Everything else lies in the unseen cards.
struct SeenCards {
  int Seat = 0;    // counted from 0
  Position Table;  // the hand as it stands, with only this seat's cards
  std::array<CardMask, Seats> PlayedBy{};
  std::array<CardMask, Seats> Allowed{};  // what each other seat may still hold
  std::array<int, Seats> Holding{};
  CardMask Unseen = 0;
};

SeenCards ReadTable(const TableState& table, SeatIndex seat);

// One deal of the unseen cards to the other seats that agrees with
// everything seen; when the voids leave no such deal to be found quickly,
// the voids are let go rather than the decision.
Position ImagineDeal(const SeenCards& seen, std::mt19937_64& random);

}  // namespace vantor::expert
