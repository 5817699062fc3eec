#pragma once

#include <QFont>

namespace vantor {

// The game's own font for dialog texts, at a height in pixels.
QFont WindowFont(int pixels, bool bold);

}  // namespace vantor
