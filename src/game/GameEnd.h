#pragma once

#include <string>

#include "Table.h"
#include "TableEffects.h"

namespace vantor {

inline constexpr int CycleLength = 20;

// The player's rating after this game: the running mean of result / 50 over
// all his games, to six decimals, within -99.99 .. 99.99. `games` counts this
// game too.
double RatingAfter(int games, int result, double rating);

// A rating as the game information shows it: two decimals after a comma,
// padded with spaces to six characters ("  0,00", " -1,25").
std::string RatingText(double rating);

// The seven values of the game information window.
struct GameInfo {
  std::string GamesPlayed;   // "General number of game:"
  std::string CycleRound;    // "Number of round in a current cycle:"
  std::string ScoreBefore;   // "The initial score:"
  std::string ScoreNow;      // "The current score:"
  std::string ScoreTotal;    // "The general score:"
  std::string RatingBefore;  // "The initial rating:"
  std::string RatingNow;     // "The current rating:"
};

// `rating` is the player's rating before this game.
GameInfo FillGameInfo(const TableState& state, const TableSeating& seating, double rating);

void PlayResultSound(TableEffects& effects, int result);

// "Exit to menu" after the last hand: inert until the game is over.
void ExitToMenuButton(Table& table, TableEffects& effects);

// Hands the finished game to the records and returns to the menu.
void EndGame(Table& table, TableEffects& effects, int result);

}  // namespace vantor
