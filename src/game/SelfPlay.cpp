#include "SelfPlay.h"

#include <stdexcept>

#include "Bidding.h"
#include "ComputerBid.h"
#include "GameEnd.h"
#include "HandFlow.h"
#include "TrickPlay.h"

namespace vantor {
namespace {

constexpr int StepLimit = 1000000;  // a game that never ends is a fault, not a hang

}  // namespace

bool PersonStep(Table& table, TableEffects& effects) {
  TableState& state = table.State;
  if (table.Controls.ActionEnabled) {
    ActionButton(table, effects);
    return true;
  }
  if (!state.GameRunning || state.HandStartState != HandBegun) return false;
  if (state.Phase == Phase::PersonBids) {
    TableState scratch = state;
    ComputerBid(scratch, 4, NotBid);
    HumanBid(table, effects, NearestAllowedBid(state.Bids[2], scratch.Bids[4]));
    return true;
  }
  if (state.Phase == Phase::PersonPlays) {
    if (!PersonPlays(table, effects, LevelCard(state, 4, table.Levels))) {
      throw std::logic_error("the computer chose an illegal card for seat 4");
    }
    return true;
  }
  return false;
}

void PlayWholeGame(Table& table, TableEffects& effects) {
  NewHand(table, effects, false);
  for (int step = 0; step < StepLimit; ++step) {
    if (table.Controls.ExitEnabled) {
      ExitToMenuButton(table, effects);
      return;
    }
    if (!PersonStep(table, effects)) {
      if (!table.Controls.TimerEnabled) throw std::logic_error("the table is stuck");
      TableTick(table, effects);
    }
  }
  throw std::logic_error("a game did not end");
}

}  // namespace vantor
