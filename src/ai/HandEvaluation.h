#pragma once

#include "TableState.h"

namespace vantor {

// Cards per suit index (hearts, diamonds, clubs, spades) among slots 1..13.
OneBased<int, 4> SuitLengths(const HandRow& hand);

// The bonus of the first side suit, in the order hearts, diamonds, clubs,
// that is short enough beside the spades held; 0 when none is.
double ShapeBonus(const OneBased<int, 4>& lengths);

// The expected tricks of the hand: side values of hearts, diamonds and clubs,
// the trump value of spades, plus the shape bonus.
double HandValue(const HandRow& hand);

// A value turned into whole tricks: a fraction above 0.2 is dropped, one at or
// below 0.2 costs a trick more.
int TricksFromValue(double value);

}  // namespace vantor
