#pragma once

#include "HandView.h"
#include "PlayMode.h"

namespace vantor {

// Everything the card-play rules look at, read once from the table for the
// seat about to play.
struct Situation {
  Situation(const TableState& table, SeatIndex seat);

  HandView Hand;
  OneBased<RankSet, 4> Played;  // cards of the completed tricks, per suit
  int Position = 1;             // of this seat in the trick, 1 = leading
  int Led = 0;                  // suit index of the card led; 0 while leading
  OneBased<int, 3> TrickRank;   // P1..P3, 0 where no card lies
  OneBased<int, 3> TrickSuit;   // suit indexes at positions 1..3, 0 where no card lies
  int Winner = 0;               // W: the position winning the trick so far
  PlayMode Mode = PlayMode::Max;
  OneBased<bool, 4> NilWatch;  // N1..N4 by trick position
  bool MustWin = false;
  bool PartnerVoidInLed = false;
  bool PreviousVoidInLed = false;
  bool OpponentMayHoldSpades = false;  // next or previous has not shown out of spades
  bool TrumpBroken = false;
  int CardsLeft = 0;
};

// W: among positions 1..3, the highest spade, or without one the highest card
// of the led suit; 0 on an empty table.
int WinningPosition(const OneBased<int, 3>& trickRank, const OneBased<int, 3>& trickSuit, int led);

}  // namespace vantor
