#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "Drawing.h"
#include "PictureList.h"

namespace vantor::art {
namespace {

constexpr double Pi = 3.14159265358979;

// A round lamp with a glint, 24 x 24.
QImage Lamp(const QColor& colour) {
  QImage image = Blank(QSize(24, 24));
  QPainter p(&image);
  Smooth(p);
  QRadialGradient glow(QPointF(9, 8), 12);
  glow.setColorAt(0, colour.lighter(180));
  glow.setColorAt(1, colour.darker(130));
  p.setPen(QPen(QColor(40, 40, 40), 1.2));
  p.setBrush(glow);
  p.drawEllipse(QRectF(2, 2, 20, 20));
  return image;
}

QPainterPath StarPath(const QPointF& centre, double outer, double inner) {
  QPainterPath path;
  for (int i = 0; i < 10; ++i) {
    const double radius = i % 2 == 0 ? outer : inner;
    const double angle = -Pi / 2 + i * Pi / 5;
    const QPointF point(centre.x() + radius * std::cos(angle),
                        centre.y() + radius * std::sin(angle));
    if (i == 0)
      path.moveTo(point);
    else
      path.lineTo(point);
  }
  path.closeSubpath();
  return path;
}

// The account state: a five-pointed star, 24 x 24.
QImage Star(const QColor& colour) {
  QImage image = Blank(QSize(24, 24));
  QPainter p(&image);
  Smooth(p);
  p.setPen(QPen(colour.darker(170), 1.2));
  p.setBrush(colour);
  p.drawPath(StarPath(QPointF(12, 12.5), 11, 4.6));
  return image;
}

// A head and shoulders on a round badge: the club account.
QImage AccountBadge(int side) {
  QImage image = Blank(QSize(side, side));
  QPainter p(&image);
  Smooth(p);
  const double s = side / 48.0;
  QRadialGradient badge(QPointF(18 * s, 16 * s), 30 * s);
  badge.setColorAt(0, QColor(90, 150, 230));
  badge.setColorAt(1, QColor(20, 50, 130));
  p.setPen(QPen(QColor(10, 25, 70), 1.5 * s));
  p.setBrush(badge);
  p.drawEllipse(QRectF(2 * s, 2 * s, 44 * s, 44 * s));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(245, 235, 210));
  p.drawEllipse(QRectF(17 * s, 9 * s, 14 * s, 15 * s));
  QPainterPath shoulders;
  shoulders.moveTo(10 * s, 40 * s);
  shoulders.cubicTo(11 * s, 28 * s, 37 * s, 28 * s, 38 * s, 40 * s);
  shoulders.closeSubpath();
  p.drawPath(shoulders);
  return image;
}

// The sex of a player: the sign of Mars or of Venus, 20 x 20.
QImage SexSign(bool woman) {
  QImage image = Blank(QSize(20, 20));
  QPainter p(&image);
  Smooth(p);
  const QColor colour = woman ? QColor(210, 40, 120) : QColor(30, 90, 200);
  p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  if (woman) {
    p.drawEllipse(QRectF(4.5, 1.5, 11, 11));
    p.drawLine(QPointF(10, 12.5), QPointF(10, 19));
    p.drawLine(QPointF(6.5, 16), QPointF(13.5, 16));
  } else {
    p.drawEllipse(QRectF(1.5, 7.5, 11, 11));
    p.drawLine(QPointF(11, 9), QPointF(18, 2));
    p.drawLine(QPointF(12.5, 2), QPointF(18, 2));
    p.drawLine(QPointF(18, 2), QPointF(18, 7.5));
  }
  return image;
}

// "New" on a red ribbon, 40 x 16: a chat line not seen yet.
QImage NewMark() {
  QImage image = Blank(QSize(40, 16));
  QPainter p(&image);
  Smooth(p);
  DrawPlate(p, QRectF(0.5, 0.5, 39, 15), QColor(210, 30, 30), 5, 1);
  QFont font("DejaVu Sans");
  font.setBold(true);
  font.setPixelSize(11);
  DrawFittedText(p, QRectF(2, 0, 36, 16), "NEW", font, Qt::white);
  return image;
}

// A newspaper (news) or two speech bubbles (chat), 72 x 72.
QImage NewsPaper() {
  QImage image = Blank(QSize(72, 72));
  QPainter p(&image);
  Smooth(p);
  p.setPen(QPen(QColor(60, 60, 60), 2));
  p.setBrush(QColor(250, 248, 240));
  p.drawRoundedRect(QRectF(8, 10, 56, 52), 4, 4);
  p.setBrush(QColor(60, 60, 60));
  p.drawRect(QRectF(15, 17, 42, 9));
  p.setPen(QPen(QColor(120, 120, 120), 2));
  for (int line = 0; line < 5; ++line) p.drawLine(15, 34 + line * 5, 57, 34 + line * 5);
  return image;
}

QImage ChatBubbles() {
  QImage image = Blank(QSize(72, 72));
  QPainter p(&image);
  Smooth(p);
  const auto bubble = [&p](const QRectF& box, const QColor& colour, bool tailLeft) {
    QPainterPath path;
    path.addRoundedRect(box, 10, 10);
    const double x = tailLeft ? box.left() + 10 : box.right() - 10;
    QPainterPath tail;
    tail.moveTo(x - 5, box.bottom() - 2);
    tail.lineTo(x + (tailLeft ? -6 : 6), box.bottom() + 10);
    tail.lineTo(x + 5, box.bottom() - 2);
    tail.closeSubpath();
    p.setPen(QPen(colour.darker(160), 1.5));
    p.setBrush(colour);
    p.drawPath(path.united(tail));
  };
  bubble(QRectF(4, 8, 44, 28), QColor(120, 190, 250), true);
  bubble(QRectF(24, 32, 44, 26), QColor(250, 210, 90), false);
  return image;
}

// A flashing light: blue while nothing is new, red when something is.
QImage Siren(const QColor& colour) {
  QImage image = Blank(QSize(32, 32));
  QPainter p(&image);
  Smooth(p);
  p.setPen(QPen(QColor(30, 30, 30), 1.2));
  p.setBrush(QColor(70, 70, 70));
  p.drawRect(QRectF(6, 25, 20, 5));
  QRadialGradient glow(QPointF(13, 12), 14);
  glow.setColorAt(0, colour.lighter(190));
  glow.setColorAt(1, colour.darker(120));
  p.setBrush(glow);
  QPainterPath dome;
  dome.moveTo(8, 25);
  dome.lineTo(8, 14);
  dome.arcTo(QRectF(8, 4, 16, 20), 180, -180);
  dome.lineTo(24, 25);
  dome.closeSubpath();
  p.drawPath(dome);
  return image;
}

}  // namespace

void AddAccountPictures(PictureList& list) {
  AddPng(list, "LampR24", [] { return Lamp(QColor(220, 30, 30)); });
  AddPng(list, "LampY24", [] { return Lamp(QColor(235, 200, 20)); });
  AddPng(list, "LampG24", [] { return Lamp(QColor(40, 200, 60)); });
  AddPng(list, "StarR0", [] { return Star(QColor(220, 30, 30)); });
  AddPng(list, "StarY0", [] { return Star(QColor(240, 200, 20)); });
  AddPng(list, "StarG0", [] { return Star(QColor(40, 190, 60)); });
  AddPng(list, "Account48", [] { return AccountBadge(48); });
  AddPng(list, "SexM", [] { return SexSign(false); });
  AddPng(list, "SexW", [] { return SexSign(true); });
  AddPng(list, "GNew", NewMark);
  AddPng(list, "GNews072", NewsPaper);
  AddPng(list, "GChat072", ChatBubbles);
  AddPng(list, "GSirenaB", [] { return Siren(QColor(40, 90, 220)); });
  AddPng(list, "GSirenaR", [] { return Siren(QColor(230, 30, 30)); });
}

}  // namespace vantor::art
