#include "TSprite.h"

#include <array>

namespace vantor {
namespace {

constexpr int ClassicPictureWidth = 69;
constexpr int ClassicPictureHeight = 94;

}  // namespace

TSprite::TSprite(int left, CardCode card, int bottom, int right, int top, const FlightCards& cards)
    : FWidth(right - left),
      FHeight(bottom - top),
      FLeft(left),
      FTop(top),
      classic_(cards.ClassicDeck()) {
  const QImage picture = cards.CardPicture(card);
  if (picture.isNull()) return;  // "##", "No", "--": the sprite stays empty
  if (classic_) {
    PrepareClassic(picture);
  } else {
    PrepareScalable(picture);
  }
}

void TSprite::PrepareClassic(const QImage& picture) {
  // Three pixels at each corner belong to the table: white in the AND mask so
  // the table stays, black in the OR picture so nothing is added to it.
  const int w = FWidth;
  const int h = FHeight;
  const std::array<QPoint, 12> corners = {
      QPoint(0, 0),     QPoint(1, 0),         QPoint(0, 1),         QPoint(w - 2, 0),
      QPoint(w - 1, 0), QPoint(w - 1, 1),     QPoint(0, h - 1),     QPoint(1, h - 1),
      QPoint(0, h - 2), QPoint(w - 2, h - 1), QPoint(w - 1, h - 1), QPoint(w - 1, h - 2)};
  FAndImage = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
  FAndImage.fill(Qt::black);
  FOrImage = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
  FOrImage.fill(Qt::black);
  {
    QPainter face(&FOrImage);
    face.drawImage(QRect(1, 1, ClassicPictureWidth, ClassicPictureHeight), picture);
  }
  for (const QPoint& corner : corners) {
    if (!FOrImage.rect().contains(corner)) continue;
    FAndImage.setPixel(corner, qRgb(255, 255, 255));
    FOrImage.setPixel(corner, qRgb(0, 0, 0));
  }
}

void TSprite::PrepareScalable(const QImage& picture) {
  ImBMP2 = picture.scaled(FWidth, FHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void TSprite::MoveTo(int x, int y) {
  FLeft = x;
  FTop = y;
}

void TSprite::Paint(QPainter& work) const {
  const QPoint at(FLeft, FTop);
  if (classic_) {
    if (FAndImage.isNull()) return;
    work.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    work.drawImage(at, FAndImage);
    work.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    work.drawImage(at, FOrImage);
  } else {
    if (ImBMP2.isNull()) return;
    work.setCompositionMode(QPainter::CompositionMode_SourceOver);
    work.drawImage(at, ImBMP2);
  }
}

QRect TSprite::DrawSprite(QPainter& work, const QImage& background, int x, int y) {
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
