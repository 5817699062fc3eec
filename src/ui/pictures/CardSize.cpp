#include "CardSize.h"

#include <cmath>

namespace vantor::pictures {

CardSize CardSizeFor(double s, bool narrowDeck) {
  if (s < 1.3) return {71, 96, CardMode::Small};
  if (s >= 2.0) return {narrowDeck ? BigNarrowWidth : BigWideWidth, BigHeight, CardMode::Big};
  // Ties go to the even neighbour, like every other scaled size of the window.
  const double width = narrowDeck ? 61.0 : 71.0;
  return {static_cast<int>(std::nearbyint(width * s)), static_cast<int>(std::nearbyint(96.0 * s)),
          CardMode::Scaled};
}

QString FaceSuffix(CardMode mode) {
  return mode == CardMode::Small ? QString() : QStringLiteral("B");
}

QString BackSuffix(CardMode mode, bool narrowDeck) {
  if (mode == CardMode::Small) return {};
  return narrowDeck ? QStringLiteral("U") : QStringLiteral("B");
}

}  // namespace vantor::pictures
