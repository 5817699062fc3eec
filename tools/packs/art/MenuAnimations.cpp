#include <QPainterPath>
#include <cmath>

#include "CardBack.h"
#include "CardFace.h"
#include "Drawing.h"
#include "PictureList.h"

namespace vantor::art {
namespace {

constexpr double Pi = 3.14159265358979;
constexpr QSize Frame(160, 200);

// A card turning over and over: the back, then the ace of spades.
std::vector<QImage> TurningCard() {
  const QImage face = DrawFace(ClassicalStyle(), 4, 13, QSize(110, 150), false);
  const QImage back = DrawBack(BuiltInBackStyle(1), QSize(110, 150), false);
  std::vector<QImage> frames;
  for (int i = 0; i < 24; ++i) {
    const double angle = i * 2 * Pi / 24;
    const double squeeze = std::cos(angle);
    QImage frame = Blank(Frame);
    QPainter p(&frame);
    Smooth(p);
    p.translate(80, 100);
    p.scale(qMax(0.02, std::abs(squeeze)), 1.0);
    p.drawImage(QPointF(-55, -75), squeeze >= 0 ? back : face);
    frames.push_back(frame);
  }
  return frames;
}

// Four aces fanning open and closing again.
std::vector<QImage> OpeningFan() {
  std::vector<QImage> aces;
  for (int suit : {4, 1, 3, 2})
    aces.push_back(DrawFace(ClassicalStyle(), suit, 13, QSize(66, 90), false));
  std::vector<QImage> frames;
  for (int i = 0; i < 20; ++i) {
    const double open = (1 - std::cos(i * 2 * Pi / 20)) / 2;
    QImage frame = Blank(Frame);
    QPainter p(&frame);
    Smooth(p);
    for (int card = 0; card < 4; ++card) {
      p.save();
      p.translate(80, 180);
      p.rotate((card - 1.5) * 16 * open);
      p.drawImage(QPointF(-33, -120), aces[card]);
      p.restore();
    }
    frames.push_back(frame);
  }
  return frames;
}

}  // namespace

void AddMenuAnimations(PictureList& list) {
  AddGif(list, "GifMenu1", TurningCard, 80);
  AddGif(list, "GifMenu2", OpeningFan, 100);
}

}  // namespace vantor::art
