#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include "FlightCards.h"

namespace vantor {

// One moving card and its prepared pictures. A classic card is put on the
// frame by an AND mask (black where the card is, white at its three rounded
// pixels per corner) and then an OR picture of the framed card, so the table
// shows through the corners;
// a scalable card is its picture resized once to the card size.
class FlyingCard {
 public:
  // The edges of the card's first rectangle, in window coordinates.
  FlyingCard(int left, CardCode card, int bottom, int right, int top, const FlightCards& cards);

  QRect Rect() const { return QRect(left_, top_, width_, height_); }
  // The card at (x, y): its old rectangle is erased from the background, the
  // card drawn anew. Returns the part of the frame that changed.
  QRect DrawSprite(QPainter& work, const QImage& background, int x, int y);
  // Only draws the card at its current place.
  void Paint(QPainter& work) const;
  void MoveTo(int x, int y);

 private:
  void PrepareClassic(const QImage& picture);
  void PrepareScalable(const QImage& picture);

  int width_;
  int height_;
  int left_;
  int top_;
  bool classic_;
  QImage mask_;
  QImage framedCard_;
  QImage scaledCard_;
};

// How far around a card a frame is repainted: a step moves the card at most
// one pixel, so two cover its old and new place.
inline constexpr int SpriteMargin = 2;

// Copies a rectangle of the background into the frame, unblended.
void RestoreFromBackground(QPainter& work, const QImage& background, const QRect& rect);

}  // namespace vantor
