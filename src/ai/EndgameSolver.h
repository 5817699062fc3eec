#pragma once

#include "Playout.h"

namespace vantor::expert {

// The value of the position for partnership `team` (HandValue at the end)
// when every seat plays its best from here, found by searching every line.
// Meant for the last few tricks: the work grows steeply with the cards left.
double SolveEndgame(const Position& position, int team, const Outlook& outlook);

// Plays the position out with the quick policy until `endgameCards` cards are
// left, then solves the rest exactly; the value for partnership `team`.
double PlayOut(Position position, int team, const Outlook& outlook, int endgameCards);

}  // namespace vantor::expert
