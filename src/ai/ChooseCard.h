#pragma once

#include <string>

#include "TableState.h"

namespace vantor {

struct CardChoice {
  int Slot = 1;       // 1..CardsLeft[seat], always a legal card
  std::string Trace;  // the labels of the blocks and rules that chose it
};

// The card the computer seat plays to the current trick: the rule blocks of
// its position in the trick, then the first-trick and follow-suit corrections.
// The same table always gives the same card.
CardChoice ChooseCard(const TableState& table, SeatIndex seat);

}  // namespace vantor
