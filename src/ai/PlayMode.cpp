#include "PlayMode.h"

#include <bit>

namespace vantor {
namespace {

constexpr int MostSureTricks = 6;

}  // namespace

Contract ContractOf(const TableState& table, SeatIndex seat) {
  const SeatIndex partner = Partner(seat);
  const SeatIndex next = NextSeat(seat);
  const SeatIndex previous = Partner(next);
  return {
      table.SeatTricks[seat] + table.SeatTricks[partner], table.Bids[seat] + table.Bids[partner],
      table.SeatTricks[next] + table.SeatTricks[previous], table.Bids[next] + table.Bids[previous]};
}

PlayMode DecidePlayMode(const Contract& contract, RankSet spadesHeld, RankSet spadesPlayed) {
  if (contract.OurTricks >= contract.OurBid && contract.TheyMade()) return PlayMode::Min;
  if (contract.OurTricks == contract.OurBid - 1 && contract.TheyMade() &&
      HoldsMaster(spadesHeld, spadesPlayed)) {
    return PlayMode::Min;
  }
  // Needing w more tricks, the seat counts its top spades: with the w - 1
  // highest set aside as if played, is the next one still the master?
  RankSet held = spadesHeld;
  RankSet played = spadesPlayed;
  for (int needed = 2; needed <= MostSureTricks; ++needed) {
    if (held != 0) {
      const auto highest = static_cast<RankSet>(1u << (std::bit_width(held) - 1));
      held &= static_cast<RankSet>(~highest);
      played |= highest;
    }
    if (contract.OurTricks == contract.OurBid - needed && contract.TheyMade() &&
        HoldsMaster(held, played)) {
      return PlayMode::Min;
    }
  }
  return PlayMode::Max;
}

}  // namespace vantor
