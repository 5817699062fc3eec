#include "FlyingCard.h"

#include <array>

namespace vantor {
namespace {

constexpr int ClassicPictureWidth = 69;
constexpr int ClassicPictureHeight = 94;

}  // namespace

FlyingCard::FlyingCard(int left, CardCode card, int bottom, int right, int top,
                       const FlightCards& cards)
    : width_(right - left),
      height_(bottom - top),
      left_(left),
      top_(top),
      classic_(cards.ClassicDeck()) {
  const QImage picture = cards.CardPicture(card);
  if (picture.isNull()) return;  // "##", "No", "--": the sprite stays empty
  if (classic_) {
    PrepareClassic(picture);
  } else {
    PrepareScalable(picture);
  }
}

void FlyingCard::PrepareClassic(const QImage& picture) {
  // Three pixels at each corner belong to the table: white in the AND mask so
  // the table stays, black in the OR picture so nothing is added to it.
  const int w = width_;
  const int h = height_;
  const std::array<QPoint, 12> corners = {
      QPoint(0, 0),     QPoint(1, 0),         QPoint(0, 1),         QPoint(w - 2, 0),
      QPoint(w - 1, 0), QPoint(w - 1, 1),     QPoint(0, h - 1),     QPoint(1, h - 1),
      QPoint(0, h - 2), QPoint(w - 2, h - 1), QPoint(w - 1, h - 1), QPoint(w - 1, h - 2)};
  mask_ = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
  mask_.fill(Qt::black);
  framedCard_ = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
  framedCard_.fill(Qt::black);
  {
    QPainter face(&framedCard_);
    face.drawImage(QRect(1, 1, ClassicPictureWidth, ClassicPictureHeight), picture);
  }
  for (const QPoint& corner : corners) {
    if (!framedCard_.rect().contains(corner)) continue;
    mask_.setPixel(corner, qRgb(255, 255, 255));
    framedCard_.setPixel(corner, qRgb(0, 0, 0));
  }
}

void FlyingCard::PrepareScalable(const QImage& picture) {
  scaledCard_ = picture.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void FlyingCard::MoveTo(int x, int y) {
  left_ = x;
  top_ = y;
}

void FlyingCard::Paint(QPainter& work) const {
  const QPoint at(left_, top_);
  if (classic_) {
    if (mask_.isNull()) return;
    work.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    work.drawImage(at, mask_);
    work.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    work.drawImage(at, framedCard_);
  } else {
    if (scaledCard_.isNull()) return;
    work.setCompositionMode(QPainter::CompositionMode_SourceOver);
    work.drawImage(at, scaledCard_);
  }
}

QRect FlyingCard::DrawSprite(QPainter& work, const QImage& background, int x, int y) {
  const QRect old = Rect();
  MoveTo(x, y);
  RestoreFromBackground(work, background, old);
  Paint(work);
  return old.adjusted(-SpriteMargin, -SpriteMargin, SpriteMargin, SpriteMargin);
}

void RestoreFromBackground(QPainter& work, const QImage& background, const QRect& rect) {
  const QRect clipped = rect & background.rect();
  if (clipped.isEmpty()) return;
  work.setCompositionMode(QPainter::CompositionMode_Source);
  work.drawImage(clipped.topLeft(), background, clipped);
}

}  // namespace vantor
