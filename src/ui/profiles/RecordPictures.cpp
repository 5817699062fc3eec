#include "RecordPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace vantor {
namespace {

constexpr double Pi = 3.14159265358979323846;
const QColor Gold(236, 190, 60);
const QColor DarkGold(150, 105, 20);

QImage Blank(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void Smooth(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
}

QLinearGradient Metal(const QColor& colour, double left, double right) {
  QLinearGradient metal(left, 0, right, 0);
  metal.setColorAt(0, colour.darker(140));
  metal.setColorAt(0.4, colour.lighter(150));
  metal.setColorAt(1, colour.darker(150));
  return metal;
}

QPainterPath StarPath(QPointF centre, double outer, double inner, int points, double turn) {
  QPainterPath star;
  for (int i = 0; i < 2 * points; ++i) {
    const double radius = i % 2 == 0 ? outer : inner;
    const double angle = turn - Pi / 2 + i * Pi / points;
    const QPointF corner(centre.x() + radius * std::cos(angle),
                         centre.y() + radius * std::sin(angle));
    if (i == 0) {
      star.moveTo(corner);
    } else {
      star.lineTo(corner);
    }
  }
  star.closeSubpath();
  return star;
}

// A twinkle that circles the picture once in every run of the frames.
void DrawSparkle(QPainter& painter, int frame, QPointF centre, double orbit) {
  const double angle = 2 * Pi * frame / RecordPictureFrames;
  const QPointF at(centre.x() + orbit * std::cos(angle),
                   centre.y() + orbit * 0.6 * std::sin(angle));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 230));
  painter.drawPath(StarPath(at, 9, 2, 4, angle));
}

void DrawCup(QPainter& painter, QRectF box) {
  const double x = box.left(), y = box.top(), w = box.width();
  painter.setPen(QPen(DarkGold, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawArc(QRectF(x + w * 0.08, y + w * 0.14, w * 0.3, w * 0.3), 90 * 16, 180 * 16);
  painter.drawArc(QRectF(x + w * 0.62, y + w * 0.14, w * 0.3, w * 0.3), -90 * 16, 180 * 16);
  QPainterPath bowl;
  bowl.moveTo(x + w * 0.22, y + w * 0.1);
  bowl.lineTo(x + w * 0.78, y + w * 0.1);
  bowl.cubicTo(x + w * 0.78, y + w * 0.45, x + w * 0.62, y + w * 0.58, x + w * 0.5, y + w * 0.58);
  bowl.cubicTo(x + w * 0.38, y + w * 0.58, x + w * 0.22, y + w * 0.45, x + w * 0.22, y + w * 0.1);
  painter.setPen(QPen(DarkGold, 1.5));
  painter.setBrush(Metal(Gold, x + w * 0.22, x + w * 0.78));
  painter.drawPath(bowl);
  painter.drawRect(QRectF(x + w * 0.46, y + w * 0.58, w * 0.08, w * 0.16));
  painter.drawRoundedRect(QRectF(x + w * 0.3, y + w * 0.74, w * 0.4, w * 0.1), 3, 3);
  painter.drawRect(QRectF(x + w * 0.24, y + w * 0.84, w * 0.52, w * 0.08));
}

void DrawStar(QPainter& painter, QRectF box, int frame) {
  // The star breathes a little.
  const double pulse = 0.92 + 0.08 * std::cos(2 * Pi * frame / RecordPictureFrames);
  const QPointF centre = box.center();
  const double outer = box.width() * 0.45 * pulse;
  QRadialGradient glow(centre, outer);
  glow.setColorAt(0, Gold.lighter(160));
  glow.setColorAt(1, Gold.darker(120));
  painter.setPen(QPen(DarkGold, 2));
  painter.setBrush(glow);
  painter.drawPath(StarPath(centre, outer, outer * 0.45, 5, 0));
}

void DrawCloud(QPainter& painter, QRectF box, int frame) {
  const double x = box.left(), y = box.top(), w = box.width();
  painter.setPen(QPen(QColor(70, 80, 100), 2, Qt::SolidLine, Qt::RoundCap));
  const double fall = w * 0.5;
  for (int drop = 0; drop < 7; ++drop) {
    const double dx = x + w * (0.2 + 0.1 * drop);
    const double dy = std::fmod(frame * fall / RecordPictureFrames * 3 + drop * 17, fall);
    const QPointF top(dx - dy * 0.15, y + w * 0.45 + dy);
    painter.drawLine(top, top + QPointF(-2, 8));
  }
  QPainterPath cloud;
  cloud.setFillRule(Qt::WindingFill);
  cloud.addEllipse(QRectF(x + w * 0.1, y + w * 0.22, w * 0.4, w * 0.3));
  cloud.addEllipse(QRectF(x + w * 0.3, y + w * 0.1, w * 0.42, w * 0.38));
  cloud.addEllipse(QRectF(x + w * 0.52, y + w * 0.24, w * 0.38, w * 0.28));
  cloud.addRoundedRect(QRectF(x + w * 0.12, y + w * 0.34, w * 0.76, w * 0.18), 10, 10);
  QLinearGradient grey(0, y + w * 0.1, 0, y + w * 0.52);
  grey.setColorAt(0, QColor(200, 205, 215));
  grey.setColorAt(1, QColor(120, 128, 140));
  painter.setPen(Qt::NoPen);
  painter.setBrush(grey);
  painter.drawPath(cloud.simplified());
}

QPainterPath SpadePath(QPointF centre, double size) {
  const double x = centre.x(), y = centre.y(), s = size / 2;
  QPainterPath spade;
  spade.moveTo(x, y - s);
  spade.cubicTo(x + s * 0.2, y - s * 0.6, x + s, y - s * 0.2, x + s * 0.9, y + s * 0.25);
  spade.cubicTo(x + s * 0.8, y + s * 0.65, x + s * 0.25, y + s * 0.6, x + s * 0.1, y + s * 0.3);
  spade.lineTo(x + s * 0.35, y + s);
  spade.lineTo(x - s * 0.35, y + s);
  spade.lineTo(x - s * 0.1, y + s * 0.3);
  spade.cubicTo(x - s * 0.25, y + s * 0.6, x - s * 0.8, y + s * 0.65, x - s * 0.9, y + s * 0.25);
  spade.cubicTo(x - s, y - s * 0.2, x - s * 0.2, y - s * 0.6, x, y - s);
  spade.closeSubpath();
  return spade;
}

QColor MedalMetal(int place) {
  switch (place) {
    case 1: return Gold;
    case 2: return QColor(200, 205, 215);
    case 3: return QColor(205, 127, 50);
    default: return QColor(225, 205, 150);
  }
}

}  // namespace

QImage EndOfCyclePicture(int place, int frame) {
  QImage image = Blank(QSize(RecordPictureSize, RecordPictureSize));
  QPainter painter(&image);
  Smooth(painter);
  const QRectF box(4, 4, RecordPictureSize - 8, RecordPictureSize - 8);
  if (place == 1) {
    DrawCup(painter, box);
    DrawSparkle(painter, frame, box.center(), box.width() * 0.4);
  } else if (place >= 2) {
    DrawStar(painter, box, frame);
    DrawSparkle(painter, frame, box.center(), box.width() * 0.42);
  } else {
    DrawCloud(painter, box, frame);
  }
  return image;
}

int StillFrame(int place) {
  if (place == 1) return 25;
  return place >= 2 ? 24 : 3;
}

QImage MedalPicture(int place) {
  QImage image = Blank(QSize(64, 84));
  QPainter painter(&image);
  Smooth(painter);
  painter.setPen(QPen(QColor(60, 20, 20), 1));
  painter.setBrush(QColor(170, 30, 40));
  painter.drawPolygon(
      QPolygonF({QPointF(14, 0), QPointF(30, 0), QPointF(38, 34), QPointF(24, 34)}));
  painter.setBrush(QColor(30, 60, 150));
  painter.drawPolygon(
      QPolygonF({QPointF(34, 0), QPointF(50, 0), QPointF(40, 34), QPointF(26, 34)}));
  const QColor metal = MedalMetal(place);
  const QRectF disc(6, 28, 52, 52);
  QRadialGradient shine(disc.center() - QPointF(8, 8), 34);
  shine.setColorAt(0, metal.lighter(150));
  shine.setColorAt(1, metal.darker(130));
  painter.setPen(QPen(metal.darker(170), 2));
  painter.setBrush(shine);
  painter.drawEllipse(disc);
  painter.drawEllipse(disc.adjusted(5, 5, -5, -5));
  QFont font("DejaVu Sans");
  font.setBold(true);
  font.setPixelSize(place >= 10 ? 20 : 24);
  painter.setFont(font);
  painter.setPen(metal.darker(220));
  painter.drawText(disc, Qt::AlignCenter, QString::number(place));
  return image;
}

QImage TopTenEmblem() {
  QImage image = Blank(QSize(80, 80));
  QPainter painter(&image);
  Smooth(painter);
  DrawCup(painter, QRectF(4, 4, 72, 72));
  return image;
}

QImage ClubEmblem(bool lanMode) {
  QImage image = Blank(QSize(80, 80));
  QPainter painter(&image);
  Smooth(painter);
  QPainterPath shield;
  shield.moveTo(10, 6);
  shield.lineTo(70, 6);
  shield.lineTo(70, 40);
  shield.cubicTo(70, 60, 52, 70, 40, 76);
  shield.cubicTo(28, 70, 10, 60, 10, 40);
  shield.closeSubpath();
  painter.setPen(QPen(DarkGold, 2.5));
  painter.setBrush(QColor(20, 40, 110));
  painter.drawPath(shield);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Metal(Gold, 20, 60));
  if (lanMode) {
    painter.drawPath(SpadePath(QPointF(29, 36), 24));
    painter.drawPath(SpadePath(QPointF(51, 36), 24));
  } else {
    painter.drawPath(SpadePath(QPointF(40, 36), 34));
  }
  return image;
}

}  // namespace vantor
