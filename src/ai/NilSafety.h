#pragma once

#include "TableState.h"

namespace vantor {

// Whether every suit of the hand can be played under: then the seat bids nil.
bool NilSafeHand(const HandRow& hand);

}  // namespace vantor
