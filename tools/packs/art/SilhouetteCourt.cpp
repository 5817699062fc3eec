#include <QPainter>
#include <QPainterPath>

#include "CourtDrawings.h"

namespace vantor::art {
namespace {

// A bust in profile, facing left, in a box 100 x 100; the caller stretches
// it to the half's height.
QPainterPath Bust() {
  QPainterPath bust;
  bust.moveTo(14, 101);
  bust.cubicTo(16, 86, 28, 80, 40, 76);
  bust.lineTo(41, 66);
  bust.cubicTo(37, 66, 35, 63, 35, 60);
  bust.lineTo(33, 57);
  bust.lineTo(35, 55);
  bust.lineTo(33, 52);
  bust.lineTo(35, 50);
  bust.cubicTo(33, 48, 29, 47, 29, 45);
  bust.lineTo(34, 38);
  bust.cubicTo(33, 32, 34, 28, 37, 24);
  bust.cubicTo(42, 16, 60, 14, 66, 24);
  bust.cubicTo(71, 32, 68, 46, 63, 54);
  bust.lineTo(62, 68);
  bust.cubicTo(72, 74, 84, 80, 88, 101);
  bust.closeSubpath();
  return bust;
}

// What the rank wears, joined to the bust as one shape.
QPainterPath Attributes(int rank) {
  QPainterPath extra;
  if (rank == King) {
    extra.moveTo(36, 25);
    extra.lineTo(36, 12);
    extra.lineTo(42, 18);
    extra.lineTo(50, 6);
    extra.lineTo(58, 18);
    extra.lineTo(66, 10);
    extra.lineTo(67, 26);
    extra.closeSubpath();
    QPainterPath beard;
    beard.moveTo(35, 56);
    beard.cubicTo(34, 68, 44, 74, 56, 66);
    beard.lineTo(60, 50);
    beard.closeSubpath();
    extra = extra.united(beard);
  } else if (rank == Queen) {
    extra.addEllipse(QPointF(69, 28), 9, 9);
    QPainterPath hair;
    hair.moveTo(62, 22);
    hair.cubicTo(80, 34, 78, 60, 84, 78);
    hair.lineTo(64, 70);
    hair.closeSubpath();
    extra = extra.united(hair);
    QPainterPath tiara;
    tiara.moveTo(40, 21);
    tiara.lineTo(46, 10);
    tiara.lineTo(52, 18);
    tiara.lineTo(58, 16);
    tiara.closeSubpath();
    extra = extra.united(tiara);
  } else {
    extra.addEllipse(QPointF(52, 20), 20, 7);
    QPainterPath feather;
    feather.moveTo(62, 16);
    feather.cubicTo(74, 4, 86, 2, 92, 0);
    feather.cubicTo(86, 8, 76, 14, 66, 20);
    feather.closeSubpath();
    extra = extra.united(feather);
  }
  return extra;
}

}  // namespace

// A cameo: the figure as one dark shape in the suit's colour on a light oval.
void DrawSilhouetteCourt(QPainter& painter, const FaceStyle& style, int suit, int rank,
                         double height) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(50, height * 0.52);
  const double rx = 44, ry = height * 0.47;
  // The robe's colour, much lightened.
  const QColor robe = MainRobe(style, suit);
  const QColor plate = QColor::fromRgbF(0.86f + 0.14f * robe.redF(), 0.86f + 0.14f * robe.greenF(),
                                        0.86f + 0.14f * robe.blueF());
  painter.setPen(QPen(style.Court.Trim, 3));
  painter.setBrush(plate);
  painter.drawEllipse(centre, rx, ry);
  QPainterPath oval;
  oval.addEllipse(centre, rx - 1.5, ry - 1.5);
  painter.setClipPath(oval, Qt::IntersectClip);
  painter.save();
  painter.scale(1.0, height / 100.0);
  const QPainterPath figure = Bust().united(Attributes(rank));
  painter.setPen(Qt::NoPen);
  painter.setBrush(style.SuitColours[suit]);
  painter.drawPath(figure);
  // The eye and a necklace in the plate's colour, the only marks inside the shape.
  painter.setBrush(plate);
  painter.drawEllipse(QPointF(38.5, 40), 2.2, 1.2);
  painter.setPen(QPen(style.Court.Trim, 1.6, Qt::DotLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawArc(QRectF(38, 58, 26, 24), 200 * 16, 120 * 16);
  painter.restore();
  painter.setPen(QPen(style.Court.Trim, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, rx - 4, ry - 4);
  painter.restore();
}

}  // namespace vantor::art
