#include "ResizePicture.h"

#include <cmath>

namespace vantor::pictures {
namespace {

bool IsRgb(const QImage& picture) {
  const QPixelFormat format = picture.pixelFormat();
  return format.colorModel() == QPixelFormat::RGB && picture.format() != QImage::Format_Indexed8 &&
         picture.format() != QImage::Format_Mono && picture.format() != QImage::Format_MonoLSB;
}

int Blend(int a, int b, int c, int d, double fx, double fy) {
  const double top = a + (b - a) * fx, bottom = c + (d - c) * fx;
  return static_cast<int>(std::lround(top + (bottom - top) * fy));
}

}  // namespace

QImage ResizePicture(const QImage& picture, int width, int height) {
  if (!IsRgb(picture)) throw UnsupportedPictureFormat();
  if (picture.width() <= 1 || picture.height() <= 1 || width <= 1 || height <= 1) return picture;
  // Straight (not premultiplied) channels, so that alpha blends like a colour.
  const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
  QImage target(width, height, QImage::Format_ARGB32);
  const int lastX = source.width() - 1, lastY = source.height() - 1;
  for (int y = 0; y < height; ++y) {
    const double sy = static_cast<double>(y) * lastY / height;
    const int y0 = static_cast<int>(sy), y1 = qMin(y0 + 1, lastY);
    const double fy = sy - y0;
    const auto* row0 = reinterpret_cast<const QRgb*>(source.constScanLine(y0));
    const auto* row1 = reinterpret_cast<const QRgb*>(source.constScanLine(y1));
    auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const double sx = static_cast<double>(x) * lastX / width;
      const int x0 = static_cast<int>(sx), x1 = qMin(x0 + 1, lastX);
      const double fx = sx - x0;
      const QRgb a = row0[x0], b = row0[x1], c = row1[x0], d = row1[x1];
      out[x] = qRgba(Blend(qRed(a), qRed(b), qRed(c), qRed(d), fx, fy),
                     Blend(qGreen(a), qGreen(b), qGreen(c), qGreen(d), fx, fy),
                     Blend(qBlue(a), qBlue(b), qBlue(c), qBlue(d), fx, fy),
                     Blend(qAlpha(a), qAlpha(b), qAlpha(c), qAlpha(d), fx, fy));
    }
  }
  return target.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace vantor::pictures
