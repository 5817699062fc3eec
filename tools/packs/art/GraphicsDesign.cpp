#include <QLinearGradient>
#include <QRadialGradient>

#include "Drawing.h"
#include "PictureList.h"

namespace vantor::art {
namespace {

QImage Lilac(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  QPainter p(&image);
  Smooth(p);
  QRadialGradient glow(QPointF(size.width() * 0.5, size.height() * 0.45), size.width() * 0.75);
  glow.setColorAt(0, QColor(150, 60, 210));
  glow.setColorAt(0.55, QColor(90, 20, 150));
  glow.setColorAt(1, QColor(30, 0, 60));
  p.fillRect(image.rect(), glow);
  return image;
}

}  // namespace

void AddGraphicsDesign(PictureList& list) {
  AddJpeg(list, "BGLilu", [] { return Lilac(QSize(1520, 1000)); });
}

}  // namespace vantor::art
