#pragma once

#include <string>

#include "TableState.h"

namespace vantor {

struct CardChoice {
  int Slot = 1;       // 1..CardsLeft[seat], always a legal card
  std::string Trace;  // the rules that led to it, for people reading a game
};

CardChoice ChooseCard(const TableState& table, SeatIndex seat);

}  // namespace vantor
