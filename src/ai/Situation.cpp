#include "Situation.h"

#include "NilWatch.h"

namespace vantor {
namespace {

OneBased<RankSet, 4> PlayedCards(const TableState& table) {
  OneBased<RankSet, 4> played;
  for (int i = 1; i < table.PlayedNext && i <= DeckSize; ++i) {
    const CardCode card = table.PlayedList[i];
    const int suit = SuitIndexOf(card.Suit);
    const RankValue rank = RankValueOf(card);
    if (suit != 0 && rank != NoRank) played[suit] |= static_cast<RankSet>(1u << rank);
  }
  return played;
}

}  // namespace

int WinningPosition(const OneBased<int, 3>& trickRank, const OneBased<int, 3>& trickSuit, int led) {
  for (const int suit : {SpadeSuit, led}) {
    int best = 0;
    int position = 0;
    for (int k = 1; k <= 3; ++k) {
      if (trickSuit[k] == suit && trickRank[k] > best) {
        best = trickRank[k];
        position = k;
      }
    }
    if (position != 0) return position;
  }
  return 0;
}

Situation::Situation(const TableState& table, SeatIndex seat)
    : Hand(table.Hands[seat], table.HandRanks[seat]),
      Played(PlayedCards(table)),
      Position(table.TrickPosition),
      TrumpBroken(table.TrumpBroken),
      CardsLeft(table.CardsLeft[seat]) {
  for (int k = 1; k < Position && k <= 3; ++k) {
    TrickRank[k] = table.TrickRanks[k];
    TrickSuit[k] = SuitIndexOf(table.TrickCards[k].Suit);
  }
  Led = TrickSuit[1];
  Winner = WinningPosition(TrickRank, TrickSuit, Led);

  const Contract contract = ContractOf(table, seat);
  Mode = DecidePlayMode(contract, Hand.Held(SpadeSuit), Played[SpadeSuit]);
  NilWatch = NilWatchOf(table, seat, Position);
  MustWin = MustWinOf(table, seat, contract.OurTricks, contract.OurBid);

  const SeatIndex next = NextSeat(seat);
  const SeatIndex previous = Partner(next);
  if (Led != 0) {
    PartnerVoidInLed = table.VoidTable[Partner(seat)][Led];
    PreviousVoidInLed = table.VoidTable[previous][Led];
  }
  OpponentMayHoldSpades =
      !table.VoidTable[next][SpadeSuit] || !table.VoidTable[previous][SpadeSuit];
}

}  // namespace vantor
