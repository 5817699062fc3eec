#pragma once

#include "TableState.h"

namespace vantor {

// The computer's bid for the seat, written into Bids[seat]: 0 (nil) or 1..13.
void ComputerBid(TableState& table, SeatIndex seat);

}  // namespace vantor
