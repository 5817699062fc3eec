#pragma once

#include "Playout.h"

namespace vantor::expert {

// A quick card for the seat to play, seeing every hand: take every trick it
// can as cheaply as possible, keep a nil bidder under, cover a partner's nil
// and leave an opponent's nil to take its trick. (Ducking for bags in the
// played-out deals made the expert lose tricks it needed: the searched card
// weighs the bags itself.) It plays the imagined deals out between the expert's
// own decisions, so it must be cheap more than clever.
CardIndex PolicyCard(const Position& position);

}  // namespace vantor::expert
