#pragma once

#include "Table.h"
#include "TableEffects.h"

namespace vantor {

// One thing the person would do now, with a computer player's decisions:
// press the enabled action button, bid while the bid dialog is up, or play
// when it is his turn. False when he has nothing to do but wait.
bool PersonStep(Table& table, TableEffects& effects);

// Plays one whole game against the computer with a computer player in the
// person's chair, pressing every button as the person would, from the deal of
// the first hand to "Exit to menu". Throws std::logic_error when the table
// gets stuck or a computer card is refused.
void PlayWholeGame(Table& table, TableEffects& effects);

}  // namespace vantor
