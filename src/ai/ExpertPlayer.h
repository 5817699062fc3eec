#pragma once

#include <cstdint>

#include "TableState.h"

namespace vantor {

// How hard the expert thinks over one decision: deals imagined, and the cards
// left in a deal from which it is searched to the end rather than played out
// by the quick policy. Counted, not timed, so that the same table always gives
// the same decision.
struct ExpertBudget {
  int Deals = 60;
  int EndgameCards = 12;
  std::uint64_t Seed = 0;  // varies the imagined deals between otherwise equal runs
};

// A budget of about `ms` milliseconds per decision on one core of an
// ordinary machine, as deals to imagine.
ExpertBudget BudgetForMilliseconds(int ms);

// The expert's bid for the seat (0 = nil): the bid that scores best on average
// over deals of the unseen cards that agree with the bids made so far. It
// keeps to what the bid dialog allows beside the partner's bid.
int ExpertBid(const TableState& table, SeatIndex seat, const ExpertBudget& budget);

// The slot of the expert's card: the legal card that scores best on average
// over deals of the unseen cards that agree with everything seen.
int ExpertCard(const TableState& table, SeatIndex seat, const ExpertBudget& budget);

}  // namespace vantor
