#pragma once

#include <cstdint>

#include "TableState.h"

namespace vantor {

// How hard the expert thinks over one decision: deals imagined, and the cards
// left in a deal from which it is searched to the end rather than played out
// by the quick policy. Counted, not timed, so that the same table always gives
// the same decision.
// Measured with ai_bench on the first trick, the dearest: the deals one
// millisecond of one core affords.
inline constexpr int DealsPerMillisecond = 80;

struct ExpertBudget {
  int Deals = 100 * DealsPerMillisecond;  // about 100 ms on the first trick
  int EndgameCards = 8;
};

// A budget of about `ms` milliseconds for a decision on the first trick, the
// dearest, on one core of an ordinary machine, as deals to imagine.
ExpertBudget BudgetForMilliseconds(int ms);

// The slot of the expert's card: the legal card that scores best on average
// over deals of the unseen cards that agree with everything seen, a deal
// counting for more the better the rule-table bids of its hands match the
// bids made; the rule tables' card when it does almost as well. (The expert bids by the rule
// tables: bids searched the same way came out higher than the hands could make.)
int ExpertCard(const TableState& table, SeatIndex seat, const ExpertBudget& budget);

}  // namespace vantor
