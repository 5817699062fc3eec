/*
 * Recolours a logo pixel by pixel: each variant from 2 to 7 copies or swaps the red, green and
 * blue channels, while variant 1 or any out-of-range value leaves the picture as it is.
 */
#include "LogoColours.h"

#include <cstdlib>

#include "WindowScale.h"

namespace vantor {

QRgb LogoColour(QRgb pixel, int variant) {
  int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
  switch (variant) {
    case 2:
      // Only reddish pixels change: r=200, g=100, b=50 gives b=Round(50*0.7)=35, then
      // g=35+Round(165*0.4)=101.
      if (g < r && b < r) {
        b = WindowScale::Round(std::min(b, g) * 0.7);
        g = b + WindowScale::Round(std::abs(r - b) * 0.4);
      }
      break;
    case 3: g = r; break;
    case 4: std::swap(r, g); break;
    case 5: {
      const int red = r;
      r = b;
      g = red;
      b = red;
      break;
    }
    case 6: std::swap(r, b); break;
    case 7: b = r; break;
    default: break;
  }
  return qRgba(r, g, b, qAlpha(pixel));
}

QImage RecolourLogo(const QImage& picture, int variant) {
  if (picture.isNull() || variant <= 1 || variant > LogoColourCount) return picture;
  // Converted to unpremultiplied ARGB32 so that each channel is edited as stored; the result is
  // returned in premultiplied form.
  QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = LogoColour(line[x], variant);
  }
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace vantor
