#include "GameEnd.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vantor {
namespace {

constexpr double RatingLimit = 99.99;

bool IsCycleEnd(int gamesCounter) { return gamesCounter % CycleLength == 0; }

}  // namespace

double RatingAfter(int games, int result, double rating) {
  const int recorded = games - 1;
  const double mean = (recorded * rating + result / 50.0) * 1000000.0 / games;
  // Half-way values go to the even neighbour, as the stored ratings always have.
  const double rounded = std::nearbyint(mean) / 1000000.0;
  return std::clamp(rounded, -RatingLimit, RatingLimit);
}

std::string RatingText(double rating) {
  char text[32];
  std::snprintf(text, sizeof text, "%6.2f", rating);
  std::string result = text;
  std::replace(result.begin(), result.end(), '.', ',');
  if (result == " -0,00") result = "  0,00";
  return result;
}

GameInfo FillGameInfo(const TableState& state, const TableSeating& seating, double rating) {
  GameInfo count;
  const int inCycle = state.GamesCounter % CycleLength;
  count.GamesPlayed = std::to_string(state.GamesCounter);
  count.CycleRound =
      seating.TournamentMode ? "-" : std::to_string(inCycle == 0 ? CycleLength : inCycle);
  count.ScoreBefore = std::to_string(state.ScoreBefore);
  count.ScoreNow = std::to_string(state.GameResult);
  count.ScoreTotal = std::to_string(state.ScoreBefore + state.GameResult);
  count.RatingBefore = RatingText(rating);
  count.RatingNow = seating.TournamentMode
                        ? "?"
                        : RatingText(RatingAfter(state.GamesCounter, state.GameResult, rating));
  return count;
}

void PlayResultSound(TableEffects& effects, int result) {
  if (result > 0) effects.PlaySound(GameSound::GameWon, false);
  if (result < 0) effects.PlaySound(GameSound::GameLost, false);
}

void ExitToMenuButton(Table& table, TableEffects& effects) {
  if (!table.State.GameOver) return;
  EndGame(table, effects, table.State.GameResult);
}

void EndGame(Table& table, TableEffects& effects, int result) {
  TableState& state = table.State;
  table.Controls.Visible = false;
  table.Controls.TimerInterval = 20;
  FinishedGame game{result, state.GamesCounter, state.ScoreAfter, IsCycleEnd(state.GamesCounter)};
  if (!table.Seating.TournamentMode) {
    game.Rating = RatingAfter(state.GamesCounter, result, table.Player.Rating);
  }
  effects.RecordHistory(game);
  effects.ReportGame(game);
  if (!game.EndOfCycle) PlayResultSound(effects, result);
  if (!table.Seating.TournamentMode) effects.RecordClub(game);
  effects.CloseLan();
  if (game.EndOfCycle && !table.Seating.TournamentMode) effects.ShowEndOfCycle(game);
  table.Controls.TimerEnabled = true;
  table.MenuUp = true;
  state.GameRunning = false;
  effects.ReturnedToMenu();
}

}  // namespace vantor
