#pragma once

#include <QImage>
#include <QRgb>

namespace vantor {

inline constexpr int LogoColourCount = 7;

// One pixel of the caption logo or the club label in colour variant 1..7:
// 1 as drawn, 2 orange, 3 yellow, 4 green, 5 aqua, 6 blue, 7 violet. Alpha stays.
QRgb LogoColour(QRgb pixel, int variant);
QImage RecolourLogo(const QImage& picture, int variant);

}  // namespace vantor
