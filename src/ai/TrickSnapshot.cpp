#include "TrickSnapshot.h"

#include "Hand.h"

namespace vantor {

TableState TableOf(const TrickSnapshot& snapshot) {
  TableState table;
  for (SeatIndex seat = 1; seat <= SeatCount; ++seat) {
    table.Hands[seat].fill(EmptyCard);
    table.HandRanks[seat].fill(NoRank);
    table.CardsLeft[seat] = static_cast<std::uint8_t>(snapshot.CardsLeft[seat]);
    table.Bids[seat] = snapshot.Bids[seat];
    table.SeatTricks[seat] = snapshot.Tricks[seat];
    table.TeamTricks[PartnershipOf(seat)] += snapshot.Tricks[seat];
    table.VoidTable[seat] = snapshot.Voids[seat];
  }
  const SeatIndex seat = snapshot.Seat;
  int slot = 0;
  for (const CardCode card : snapshot.Hand) {
    table.Hands[seat][++slot] = card;
    table.HandRanks[seat][slot] = RankValueOf(card);
  }
  SortHand(table, seat);

  table.TrickCards.fill(EmptyCard);
  table.TrickRanks.fill(NoRank);
  int position = 0;
  for (const CardCode card : snapshot.Trick) {
    table.TrickCards[++position] = card;
    table.TrickRanks[position] = RankValueOf(card);
  }
  table.TrickPosition = static_cast<std::uint8_t>(position + 1);
  table.LedSuit = position == 0 ? SuitChar::None : table.TrickCards[1].Suit;
  table.Leader = (seat - position + SeatCount - 1) % SeatCount + 1;
  table.ShownLeader = table.Leader;

  table.PlayedList.fill(EmptyCard);
  for (const CardCode card : snapshot.Played) table.PlayedList[table.PlayedNext++] = card;
  table.TrickNo = static_cast<std::uint8_t>(snapshot.Played.size() / SeatCount + 1);

  table.TrumpBroken = snapshot.TrumpBroken;
  table.FirstBidder = snapshot.FirstBidder;
  table.GameRunning = true;
  table.HandStartState = HandBegun;
  table.Phase = PlayingPhase(seat);
  return table;
}

}  // namespace vantor
