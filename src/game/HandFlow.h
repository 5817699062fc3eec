#pragma once

#include "Table.h"
#include "TableEffects.h"

namespace vantor {

// Deals a hand; continueGame = false starts a new game for the chosen player.
void NewHand(Table& table, TableEffects& effects, bool continueGame);

// One tick of the table's timer: at most one step of the hand.
void TableTick(Table& table, TableEffects& effects);

// The action button: "To Begin", "Ok" or "Next game", by the phase.
void ActionButton(Table& table, TableEffects& effects);

// The popup menu's "Exit to menu" once confirmed: the game is abandoned.
void LeaveGame(Table& table, TableEffects& effects);

// Another player left the table during the game: back to the menu at once,
// the records untouched. The window closes the bid dialog and shows why.
void InterruptGame(Table& table, TableEffects& effects);

// A peer's actions, applied exactly as the local control would, never re-announced.
void PeerDeckArrived(Table& table, TableEffects& effects, const OneBased<CardCode, DeckSize>& deck);
void PeerShow(Table& table, TableEffects& effects);
void PeerBid(Table& table, TableEffects& effects, int bid);
void PeerCard(Table& table, TableEffects& effects, int slot);
void PeerSlit(Table& table, TableEffects& effects);

}  // namespace vantor
