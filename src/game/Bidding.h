#pragma once

#include "Table.h"
#include "TableEffects.h"

namespace vantor {

// Whether the person may bid `bid` (0 = nil) given his partner's bid: the
// partnership never bids above 13, and never two nils.
bool BidAllowed(int partnerBid, int bid);
// Whether a bid made at another table may stand for the seat in turn: the bid
// dialog's limits for a person's seat; the computer may also bid nil beside
// its partner's nil.
bool PeerBidAllowed(const TableState& state, SeatIndex seat, int bid, bool person);
// The enabled button of the bid dialog nearest to `bid`: 13 less the
// partner's bid for a bid over the limit, 1 for a second nil.
int NearestAllowedBid(int partnerBid, int bid);

// Records, shows and announces a bid. givenBid is NotBid when the computer's
// decision stands, otherwise the bid of the person or of a peer.
void BidTurn(Table& table, TableEffects& effects, SeatIndex seat, int givenBid, bool announce);

// Passes the turn to the next seat; back at the first bidder the bids are complete.
void AdvanceBidder(Table& table, TableEffects& effects);

// The person's bid from the bid dialog.
void HumanBid(Table& table, TableEffects& effects, int bid);

}  // namespace vantor
