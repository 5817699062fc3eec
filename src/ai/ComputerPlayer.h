#pragma once

#include "ExpertPlayer.h"
#include "TableState.h"

namespace vantor {

// "Classic" plays by the rule tables; "Expert" bids by them too but chooses
// its cards by searching imagined deals.
enum class PlayerLevel { Classic, Expert };

// The level of each computer seat in a game, and how hard an expert thinks.
struct ComputerLevels {
  OneBased<PlayerLevel, SeatCount> Seats{};
  ExpertBudget Budget;

  void SetAll(PlayerLevel level) { Seats.fill(level); }
};

// The slot of the card the seat plays at its level; always a legal card.
int LevelCard(const TableState& table, SeatIndex seat, const ComputerLevels& levels);

}  // namespace vantor
