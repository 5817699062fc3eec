#pragma once

#include "TableState.h"

namespace vantor {

// The bid of the seat, written into Bids[seat]: the hand's value in whole
// tricks, held within 1..13, capped by the partner's bid, lowered when the
// four bids run over thirteen, or nil when every suit can be played under.
// A givenBid other than NotBid (the person's or a peer's bid) replaces it.
void ComputerBid(TableState& table, SeatIndex seat, int givenBid);

}  // namespace vantor
