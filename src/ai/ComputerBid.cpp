#include "ComputerBid.h"

#include <algorithm>

namespace vantor {

// Stand-in until the rule tables arrive: one trick per ace, king and spade
// above the ten, at least one, never past the partner's cap.
void ComputerBid(TableState& table, SeatIndex seat) {
  int tricks = 0;
  for (int slot = 1; slot <= table.CardsLeft[seat]; ++slot) {
    const RankValue rank = table.HandRanks[seat][slot];
    if (rank >= 12 || (table.Hands[seat][slot].Suit == SuitChar::Spades && rank >= 9)) ++tricks;
  }
  int bid = std::clamp(tricks, 1, 13);
  const int partnerBid = table.Bids[Partner(seat)];
  if (partnerBid != NotBid) bid = std::min(bid, 13 - partnerBid);
  table.Bids[seat] = bid;
}

}  // namespace vantor
