#pragma once

#include "Playout.h"

namespace vantor::expert {

// A quick card for the seat to play, seeing every hand: win what the
// partnership still needs as cheaply as possible, duck once it has its bid,
// keep a nil bidder under, cover a partner's nil and leave an opponent's nil
// to take its trick. It plays the imagined deals out between the expert's
// own decisions, so it must be cheap more than clever.
CardIndex PolicyCard(const Position& position);

}  // namespace vantor::expert
