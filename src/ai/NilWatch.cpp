#include "NilWatch.h"

namespace vantor {

OneBased<bool, 4> NilWatchOf(const TableState& table, SeatIndex seat, int position) {
  OneBased<bool, 4> watch;
  for (int k = 1; k <= 4; ++k) {
    const SeatIndex player = ((seat - position + k - 1) % SeatCount + SeatCount) % SeatCount + 1;
    watch[k] = table.Bids[player] == 0 && table.SeatTricks[player] == 0;
  }
  return watch;
}

bool AnyNilWatched(const OneBased<bool, 4>& nilWatch) {
  return nilWatch[1] || nilWatch[2] || nilWatch[3] || nilWatch[4];
}

bool MustWinOf(const TableState& table, SeatIndex seat, int ourTricks, int ourBid) {
  const int reachable = table.CardsLeft[seat] + ourTricks;
  return reachable == ourBid || reachable == ourBid + 1;
}

}  // namespace vantor
