#include "FlightFakes.h"

#include <QPainter>

namespace vantor::testing_support {

QImage PatternCards::CardPicture(CardCode card) const {
  if (card.IsEmpty()) return {};
  const QSize size = classic_ ? QSize(69, 94) : QSize(146, 198);
  QImage picture(size, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      picture.setPixel(x, y, qRgb(200 + x % 50, 100 + y % 100, card.Rank));
    }
  }
  return picture;
}

QImage PatternBackground(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, 60));
  }
  return image;
}

void RecordingScreen::Begin(const QImage& work) { work_ = &work; }

void RecordingScreen::Show(const QRect& rect) {
  rects_.push_back(rect);
  const QRect visible = rect & shown_.rect();
  if (!visible.isEmpty()) {
    QPainter painter(&shown_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(visible.topLeft(), *work_, visible);
  }
  if (AfterShow) AfterShow();
}

}  // namespace vantor::testing_support
