/*
 * Checks how SettledSelection and MovedSelection pick a card in seat 4's hand of four cards, given
 * the led suit and whether spades are broken. Each case builds a fresh state with Turn and names
 * its expectation, so a failure reports which rule broke.
 */
#include <gtest/gtest.h>

#include "Hand.h"
#include "HandSelection.h"
#include "TableBuilder.h"

namespace vantor {
namespace {

// Seat 4 holds 2h 5h 3c As in the game's order (slots 1..4), no diamond.
TableState Turn(unsigned char led, bool spadesBroken) {
  TableState state;
  testing_support::Give(state, 4, "As 3c 5h 2h");
  SortHand(state, 4);
  state.LedSuit = led;
  // With no suit led the person leads at position 1, otherwise he plays second.
  state.TrickPosition = led == SuitChar::None ? 1 : 2;
  state.TrumpBroken = spadesBroken;
  return state;
}

struct Case {
  const char* Name;
  unsigned char Led;
  bool SpadesBroken;
  int From;
  // +1 moves right and -1 moves left; the result is a slot from 1 to 4.
  int Step;  // 0: the selection settling as the turn begins
  int Expected;
};

TEST(HandSelection, OnlyCardsThatMayBePlayedAreChosen) {
  constexpr unsigned char None = SuitChar::None;
  // For example, hearts led from slot 2 stepping +1 passes the last heart at slot 2 and wraps to
  // slot 1, the first heart.
  const Case cases[] = {
      {"right along the led suit", SuitChar::Hearts, false, 1, +1, 2},
      {"right past the led suit wraps to its first card", SuitChar::Hearts, false, 2, +1, 1},
      {"left from the first card wraps to the last playable", SuitChar::Hearts, false, 1, -1, 2},
      {"the only card of the led suit stays", SuitChar::Clubs, false, 3, +1, 3},
      {"void in the led suit: the spade too", SuitChar::Diamonds, false, 3, +1, 4},
      {"a lead skips the spade before spades are broken", None, false, 3, +1, 1},
      {"a lead takes the spade once they are broken", None, true, 3, +1, 4},
      {"settles on itself when playable", SuitChar::Hearts, false, 2, 0, 2},
      {"settles to the right first", SuitChar::Clubs, false, 1, 0, 3},
      {"settles left when nothing right may be played", SuitChar::Hearts, false, 3, 0, 2},
      {"settles on the first playable card when none was chosen", SuitChar::Clubs, false, 0, 0, 3},
      {"settles inside a hand that shrank", None, true, 9, 0, 4},
  };
  for (const Case& c : cases) {
    const TableState state = Turn(c.Led, c.SpadesBroken);
    const int chosen =
        c.Step == 0 ? SettledSelection(state, c.From) : MovedSelection(state, c.From, c.Step);
    EXPECT_EQ(chosen, c.Expected) << c.Name;
  }
}

// Both functions return 0 on a hand with no cards.
TEST(HandSelection, AnEmptyHandHasNoSelection) {
  TableState state;
  EXPECT_EQ(MovedSelection(state, 1, +1), 0);
  EXPECT_EQ(SettledSelection(state, 1), 0);
}

}  // namespace
}  // namespace vantor
