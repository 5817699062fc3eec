#include "ComputerBid.h"

#include <algorithm>

#include "HandEvaluation.h"
#include "NilSafety.h"

namespace vantor {
namespace {

// The person's bid always comes through the bid dialog, which holds the
// partnership to thirteen itself.
int CapByPartner(const TableState& table, SeatIndex seat, int bid) {
  if (seat == 4) return bid;
  const int partnerBid = table.Bids[Partner(seat)];
  if (partnerBid != NotBid && bid + partnerBid >= 14) return 13 - partnerBid;
  return bid;
}

bool BidsLast(const TableState& table, SeatIndex seat) {
  return seat != 4 && table.FirstBidder == NextSeat(seat);
}

// The last bidder gives back a trick or two when the table already asks for
// more tricks than there are.
int AdjustForTableTotal(const TableState& table, SeatIndex seat, int bid) {
  int sum = bid;
  for (SeatIndex other = 1; other <= SeatCount; ++other) {
    if (other != seat) sum += table.Bids[other];
  }
  if (sum >= 14 && bid >= 3) return bid - 2;
  if (sum >= 13 && bid >= 2) return bid - 1;
  return bid;
}

}  // namespace

void ComputerBid(TableState& table, SeatIndex seat, int givenBid) {
  const HandRow& hand = table.Hands[seat];
  int bid = std::clamp(TricksFromValue(HandValue(hand)), 1, 13);
  bid = CapByPartner(table, seat, bid);
  if (BidsLast(table, seat)) bid = AdjustForTableTotal(table, seat, bid);
  if (NilSafeHand(hand)) bid = 0;
  if (givenBid != NotBid) bid = givenBid;
  table.Bids[seat] = bid;
}

}  // namespace vantor
