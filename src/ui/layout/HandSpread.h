#pragma once

#include <vector>

#include "TableState.h"

namespace vantor {

// The x of each of the n cards of a hand inside the span left..right: side by
// side and centred when they fit with 3 pixels between them, otherwise
// overlapping so that the row fills the span.
std::vector<int> SpreadHand(int left, int right, int count, int cardWidth);

// The slot (1..n) of the card under x, given the positions of the last
// SpreadHand of that hand, or 0 beside the cards or over an empty slot. A card
// is hit up to where the next one begins; the last one over its full width.
int CardUnderMouse(const std::vector<int>& positions, int cardWidth, const HandRow& hand, int x);

}  // namespace vantor
