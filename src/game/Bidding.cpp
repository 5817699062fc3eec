#include "Bidding.h"

#include "ComputerBid.h"

namespace vantor {

bool BidAllowed(int partnerBid, int bid) {
  if (bid == 0) return partnerBid != 0;
  return bid >= 1 && bid <= 13 && (partnerBid == NotBid || partnerBid + bid <= 13);
}

bool PeerBidAllowed(const TableState& state, SeatIndex seat, int bid, bool person) {
  return BidAllowed(state.Bids[Partner(seat)], bid) || (!person && bid == 0);
}

int NearestAllowedBid(int partnerBid, int bid) {
  if (BidAllowed(partnerBid, bid)) return bid;
  return bid == 0 ? 1 : 13 - partnerBid;
}

void BidTurn(Table& table, TableEffects& effects, SeatIndex seat, int givenBid, bool announce) {
  TableState& state = table.State;
  // The decision runs for every caller; a given bid replaces its result.
  ComputerBid(state, seat, givenBid);
  effects.BidShown(seat);
  effects.PlaySound(state.Bids[seat] != 0 ? GameSound::Bid : GameSound::NilBid, true);
  if (announce && (table.Seating.LanMode || table.Seating.TournamentMode)) {
    effects.Announce({ActionKind::Bid, state.Bids[seat]});
  }
}

void AdvanceBidder(Table& table, TableEffects& effects) {
  TableState& state = table.State;
  const SeatIndex next = NextSeat(BiddingSeat(state.Phase));
  state.Phase = next == state.FirstBidder ? Phase::BidsComplete : BiddingPhase(next);
  if (state.Phase == Phase::PersonBids) effects.ShowBidDialog();
}

void HumanBid(Table& table, TableEffects& effects, int bid) {
  table.State.Bids[4] = bid;
  BidTurn(table, effects, 4, bid, true);
  AdvanceBidder(table, effects);
}

}  // namespace vantor
