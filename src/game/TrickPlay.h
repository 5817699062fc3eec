#pragma once

#include "Table.h"
#include "TableEffects.h"

namespace vantor {

// The seat whose card lies at a trick position (1..4), counted from the seat that led.
SeatIndex SeatAtPosition(SeatIndex leader, int position);

// Plays the card in the seat's slot to the trick. The caller has checked
// that it is legal; the fourth card decides the trick.
void PlayCard(Table& table, TableEffects& effects, SeatIndex seat, int slot, bool announce);

// Decides a complete trick: Leader becomes the winner, who is credited the trick.
void TrickWinner(Table& table, TableEffects& effects);

// Clears a complete trick; the winner leads next, or the hand is played out.
void CollectTrick(Table& table, TableEffects& effects);

// The person's left click on a card of his hand. Returns false when the card
// was refused (not his turn, or a card he may not play now).
bool PersonPlays(Table& table, TableEffects& effects, int slot);

// Whether this instance may press "Ok" on a complete trick.
bool MayCollect(const TableSeating& seating);

}  // namespace vantor
