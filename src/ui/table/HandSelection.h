#pragma once

#include "TableState.h"

namespace vantor {

// The card of the person's hand chosen with the keyboard. Only cards the
// rules let him play now may be chosen; 0 means none can be.

// The playable card next to `slot` in the direction of `step` (-1 left,
// +1 right), wrapping round at the ends of the hand; `slot` itself when it
// is the only one.
int MovedSelection(const TableState& state, int slot, int step);
// The selection as a turn begins: `slot` when it may be played, otherwise the
// nearest playable card to its right, then to its left.
int SettledSelection(const TableState& state, int slot);

}  // namespace vantor
