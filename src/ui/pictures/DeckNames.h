#pragma once

#include <QString>

namespace vantor::pictures {

// The deck's display name in the current language ("Classical-1" for deck 0
// and any unknown number).
QString DeckName(int deck);

}  // namespace vantor::pictures
