#pragma once

#include <QString>

#include "FaceStyle.h"

namespace vantor::art {

// The drawn look of deck 0..47.
FaceStyle DeckStyle(int deck);

// The free SVG deck a deck number is drawn from, "" when it has none or the
// SVG deck is not installed (the drawn look stands in then).
QString SvgDeckFile(int deck);

}  // namespace vantor::art
