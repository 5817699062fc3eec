#pragma once

#include <QImage>
#include <QSize>

namespace vantor::art {

// Table background: pattern 1..10, colour 0..6 (green, red, orange, yellow,
// two blues, violet). Pattern 2 in green is the built-in cloth.
QImage DrawTableCloth(int pattern, int colour, QSize size);

}  // namespace vantor::art
