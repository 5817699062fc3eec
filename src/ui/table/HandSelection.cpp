/*
 * Moves and settles the keyboard selection in the person's hand (seat 4), skipping every card the
 * rules forbid now; slots run 1..CardsLeft and 0 means nothing is playable.
 */
#include "HandSelection.h"

#include <algorithm>

#include "Hand.h"

namespace vantor {
namespace {

constexpr SeatIndex PersonSeat = 4;

bool Playable(const TableState& state, int slot) {
  return slot >= 1 && slot <= state.CardsLeft[PersonSeat] &&
         IllegalCard(state, PersonSeat, slot) == Illegal::None;
}

}  // namespace

int MovedSelection(const TableState& state, int slot, int step) {
  const int count = state.CardsLeft[PersonSeat];
  if (count == 0) return 0;
  int next = std::clamp(slot, 1, count);
  for (int tried = 0; tried < count; ++tried) {
    // Steps on a 0-based index, adding count so that -1 stays non-negative: with 5 cards, slot 5
    // and step +1 give 1, while slot 1 and step -1 give 5.
    next = (next - 1 + step + count) % count + 1;
    if (Playable(state, next)) return next;
  }
  return 0;
}

int SettledSelection(const TableState& state, int slot) {
  const int count = state.CardsLeft[PersonSeat];
  const int start = std::clamp(slot, 1, std::max(count, 1));
  for (int right = start; right <= count; ++right) {
    if (Playable(state, right)) return right;
  }
  for (int left = start - 1; left >= 1; --left) {
    if (Playable(state, left)) return left;
  }
  return 0;
}

}  // namespace vantor
