#pragma once

#include "Table.h"
#include "TableEffects.h"

namespace vantor {

inline constexpr int WinningScore = 500;
inline constexpr int LosingScore = -200;
inline constexpr int BagLimit = 10;
inline constexpr int BagPenalty = 100;
inline constexpr int NilValue = 100;

// The nine rows of the score table, partnership 1 first in each.
struct HandScore {
  OneBased<int, 2> Order;       // combined bid
  OneBased<int, 2> Tricks;      // tricks taken
  OneBased<int, 2> OrderScore;  // +-10 per trick bid
  OneBased<int, 2> ZeroScore;   // nil bonus or penalty
  OneBased<int, 2> Bust;        // overtricks
  OneBased<int, 2> BustAll;     // bags with this hand's overtricks, before any penalty
  OneBased<int, 2> RoundScore;  // the hand's score
  OneBased<int, 2> OldScore;
  OneBased<int, 2> NewScore;
};

// Scores the hand into TeamScore and TeamBags and returns the score table.
HandScore ScoreTheHand(TableState& state);

bool IsGameOver(const OneBased<std::int32_t, 2>& teamScore);

// The tick after the thirteenth trick: scores, shows the table, ends the game
// at 500 or -200.
void ScoreHand(Table& table, TableEffects& effects);

}  // namespace vantor
