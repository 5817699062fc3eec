#include <cmath>

#include "CardFace.h"
#include "Drawing.h"
#include "PictureList.h"

namespace vantor::art {
namespace {

constexpr double Pi = 3.14159265358979;
constexpr QSize Frame(90, 120);
constexpr int FrameCount = 40;

// A golden cog turning above three cards that lean to and fro with it.
std::vector<QImage> TurningCog() {
  const QImage cards[3] = {DrawFace(ClassicalStyle(), 1, 13, QSize(36, 50), false),
                           DrawFace(ClassicalStyle(), 4, 13, QSize(36, 50), false),
                           DrawFace(ClassicalStyle(), 3, 13, QSize(36, 50), false)};
  const QColor gold(235, 190, 60), dark(120, 80, 10);
  std::vector<QImage> frames;
  for (int i = 0; i < FrameCount; ++i) {
    const double turn = i * 360.0 / FrameCount;
    QImage frame = Blank(Frame);
    QPainter p(&frame);
    Smooth(p);
    p.save();
    p.translate(45, 36);
    p.rotate(turn);
    p.setPen(QPen(dark, 1.2));
    p.setBrush(gold);
    for (int tooth = 0; tooth < 10; ++tooth) {
      p.drawRoundedRect(QRectF(-4, -31, 8, 10), 1.5, 1.5);
      p.rotate(36);
    }
    p.drawEllipse(QPointF(0, 0), 23, 23);
    p.setBrush(QColor(250, 240, 200));
    p.drawEllipse(QPointF(0, 0), 8, 8);
    p.restore();
    const double lean = std::sin(i * 2 * Pi / FrameCount) * 10;
    for (int card = 0; card < 3; ++card) {
      p.save();
      p.translate(45, 116);
      p.rotate((card - 1) * 18 + lean);
      p.drawImage(QPointF(-18, -56), cards[card]);
      p.restore();
    }
    frames.push_back(frame);
  }
  return frames;
}

}  // namespace

void AddOptionsAnimation(PictureList& list) { AddGif(list, "GOpt", TurningCog, 80); }

}  // namespace vantor::art
