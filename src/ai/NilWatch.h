#pragma once

#include "TableState.h"

namespace vantor {

// NilWatch[k]: the player at trick position k (1..4) of the trick the seat
// plays to at `position` bid nil and has not taken a trick yet.
OneBased<bool, 4> NilWatchOf(const TableState& table, SeatIndex seat, int position);

bool AnyNilWatched(const OneBased<bool, 4>& nilWatch);

// The partnership must take every trick but at most one of those still to come.
bool MustWinOf(const TableState& table, SeatIndex seat, int ourTricks, int ourBid);

}  // namespace vantor
