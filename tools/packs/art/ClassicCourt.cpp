#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "CourtDrawings.h"

namespace vantor::art {
namespace {

struct Figure {
  double height;  // of the half box, in units
  double headY;   // centre of the face
  double headRx, headRy;
  double shoulderY;  // top of the shoulders
};

QPen Outline(const FaceStyle& style) {
  return QPen(style.Court.Line, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void DrawWeapon(QPainter& painter, const FaceStyle& style, int rank, const Figure& f) {
  painter.setPen(Outline(style));
  if (rank == King) {
    // A sword raised behind the shoulder.
    painter.setBrush(QColor(215, 220, 228));
    QPainterPath blade;
    blade.moveTo(86, 4);
    blade.lineTo(90, 10);
    blade.lineTo(90, f.height - 14);
    blade.lineTo(82, f.height - 14);
    blade.lineTo(82, 10);
    blade.closeSubpath();
    painter.drawPath(blade);
    painter.drawLine(QPointF(86, 10), QPointF(86, f.height - 16));
    painter.setBrush(style.Court.Trim);
    painter.drawRoundedRect(QRectF(76, f.height - 15, 20, 4), 2, 2);
  } else if (rank == Jack) {
    // A halberd on the far side.
    painter.setBrush(style.Court.Hair.darker(120));
    painter.drawRect(QRectF(11, 8, 4, f.height - 8));
    painter.setBrush(QColor(205, 210, 220));
    QPainterPath head;
    head.moveTo(13, 2);
    head.lineTo(17, 12);
    head.lineTo(26, 10);
    head.cubicTo(28, 17, 26, 24, 22, 27);
    head.lineTo(15, 22);
    head.lineTo(9, 22);
    head.lineTo(9, 12);
    head.closeSubpath();
    painter.drawPath(head);
  }
}

void DrawLongHair(QPainter& painter, const FaceStyle& style, const Figure& f) {
  painter.setPen(Outline(style));
  painter.setBrush(style.Court.Hair);
  QPainterPath hair;
  const double top = f.headY - f.headRy - 2;
  hair.moveTo(50, top);
  hair.cubicTo(30, top, 30, f.headY, 31, f.shoulderY + 6);
  hair.lineTo(42, f.shoulderY + 2);
  hair.lineTo(58, f.shoulderY + 2);
  hair.lineTo(69, f.shoulderY + 6);
  hair.cubicTo(70, f.headY, 70, top, 50, top);
  hair.closeSubpath();
  painter.drawPath(hair);
}

void DrawRobe(QPainter& painter, const FaceStyle& style, int suit, int rank, const Figure& f) {
  const QColor main = MainRobe(style, suit), other = OtherRobe(style, suit);
  painter.setPen(Outline(style));
  QPainterPath robe;
  robe.moveTo(7, f.height + 1);
  robe.lineTo(10, f.shoulderY + 12);
  robe.quadTo(12, f.shoulderY - 1, 32, f.shoulderY - 3);
  robe.lineTo(68, f.shoulderY - 3);
  robe.quadTo(88, f.shoulderY - 1, 90, f.shoulderY + 12);
  robe.lineTo(93, f.height + 1);
  robe.closeSubpath();
  painter.setBrush(main);
  painter.drawPath(robe);

  // The front panel in the second colour with a gold border and buttons.
  painter.save();
  painter.setClipPath(robe);
  const double panelLeft = 40 - style.CourtVariant, panelRight = 60 + style.CourtVariant;
  painter.setBrush(other);
  painter.drawRect(QRectF(panelLeft, f.shoulderY - 4, panelRight - panelLeft, f.height));
  painter.setBrush(style.Court.Trim);
  painter.drawRect(QRectF(panelLeft - 3, f.shoulderY - 4, 3, f.height));
  painter.drawRect(QRectF(panelRight, f.shoulderY - 4, 3, f.height));
  for (double y = f.shoulderY + 8; y < f.height - 2; y += 8)
    painter.drawEllipse(QPointF(50, y), 1.8, 1.8);
  // Sleeve bands: a row of small diamonds.
  painter.setBrush(style.Court.Trim);
  const double bandY = f.shoulderY + (f.height - f.shoulderY) * 0.55;
  for (double x = 10; x < 38; x += 7) {
    for (double side : {x, 100 - x}) {
      QPainterPath d;
      d.moveTo(side, bandY - 3);
      d.lineTo(side + 3, bandY);
      d.lineTo(side, bandY + 3);
      d.lineTo(side - 3, bandY);
      d.closeSubpath();
      painter.drawPath(d);
    }
  }
  if (rank == King) {
    // Ermine cape: white with black tails.
    painter.setBrush(QColor(250, 250, 245));
    painter.drawRect(QRectF(0, f.shoulderY - 4, 30, 9));
    painter.drawRect(QRectF(70, f.shoulderY - 4, 30, 9));
    painter.setBrush(style.Court.Line);
    for (double x = 6; x < 30; x += 8) {
      painter.drawEllipse(QPointF(x, f.shoulderY + 1), 0.9, 1.6);
      painter.drawEllipse(QPointF(100 - x, f.shoulderY + 1), 0.9, 1.6);
    }
  }
  painter.restore();

  // Collar.
  painter.setBrush(rank == Queen ? QColor(250, 250, 245) : style.Court.Trim);
  QPainterPath collar;
  collar.moveTo(34, f.shoulderY - 3);
  collar.quadTo(50, f.shoulderY + 10, 66, f.shoulderY - 3);
  collar.quadTo(50, f.shoulderY + 2, 34, f.shoulderY - 3);
  painter.drawPath(collar);
}

void DrawFaceOf(QPainter& painter, const FaceStyle& style, int rank, const Figure& f) {
  painter.setPen(Outline(style));
  painter.setBrush(style.Court.Skin);
  painter.drawRect(QRectF(46, f.headY + f.headRy * 0.6, 8, f.shoulderY - f.headY - f.headRy * 0.6));
  painter.drawEllipse(QPointF(50, f.headY), f.headRx, f.headRy);
  if (rank == King) {
    // Beard and moustache.
    painter.setBrush(style.Court.Hair);
    QPainterPath beard;
    beard.moveTo(38.5, f.headY);
    beard.cubicTo(39, f.headY + f.headRy + 6, 61, f.headY + f.headRy + 6, 61.5, f.headY);
    beard.cubicTo(58, f.headY + f.headRy * 0.55, 42, f.headY + f.headRy * 0.55, 38.5, f.headY);
    beard.closeSubpath();
    painter.drawPath(beard);
  } else if (rank == Jack) {
    // Short curls at the sides.
    painter.setBrush(style.Court.Hair);
    for (double dy : {-4.0, 1.0, 6.0}) {
      painter.drawEllipse(QPointF(37.5, f.headY + dy), 3, 3);
      painter.drawEllipse(QPointF(62.5, f.headY + dy), 3, 3);
    }
  }
  // Eyes, brows, nose and mouth.
  painter.setBrush(style.Court.Line);
  painter.setPen(Qt::NoPen);
  const double eyeY = f.headY - f.headRy * 0.15;
  painter.drawEllipse(QPointF(45, eyeY), 1.3, 1.0);
  painter.drawEllipse(QPointF(55, eyeY), 1.3, 1.0);
  QPen fine(style.Court.Line, 0.7, Qt::SolidLine, Qt::RoundCap);
  painter.setPen(fine);
  painter.setBrush(Qt::NoBrush);
  painter.drawArc(QRectF(42, eyeY - 4.5, 6, 4), 30 * 16, 120 * 16);
  painter.drawArc(QRectF(52, eyeY - 4.5, 6, 4), 30 * 16, 120 * 16);
  painter.drawLine(QPointF(50, eyeY + 0.5), QPointF(48.8, eyeY + 5.5));
  painter.drawLine(QPointF(48.8, eyeY + 5.5), QPointF(50.6, eyeY + 6));
  painter.setPen(QPen(QColor(190, 40, 50), 1.2, Qt::SolidLine, Qt::RoundCap));
  const double mouthY = f.headY + f.headRy * 0.55;
  painter.drawLine(QPointF(47.5, mouthY), QPointF(52.5, mouthY));
  if (rank == King) {
    painter.setPen(Outline(style));
    painter.setBrush(style.Court.Hair);
    QPainterPath moustache;
    moustache.moveTo(50, mouthY - 2.5);
    moustache.cubicTo(46, mouthY - 4, 42, mouthY - 1, 41, mouthY + 1);
    moustache.cubicTo(45, mouthY - 1, 48, mouthY - 1, 50, mouthY - 1);
    moustache.cubicTo(52, mouthY - 1, 55, mouthY - 1, 59, mouthY + 1);
    moustache.cubicTo(58, mouthY - 1, 54, mouthY - 4, 50, mouthY - 2.5);
    painter.drawPath(moustache);
  }
}

void DrawHeadwear(QPainter& painter, const FaceStyle& style, int suit, int rank, const Figure& f) {
  painter.setPen(Outline(style));
  const double brow = f.headY - f.headRy * 0.55;
  if (rank == Jack) {
    // A beret with a feather.
    painter.setBrush(MainRobe(style, suit));
    QPainterPath cap;
    cap.moveTo(35, brow);
    cap.cubicTo(32, brow - 14, 68, brow - 16, 67, brow);
    cap.closeSubpath();
    painter.drawPath(cap);
    painter.setBrush(style.Court.Trim);
    painter.drawRect(QRectF(36, brow - 3, 30, 3));
    painter.setBrush(OtherRobe(style, suit));
    QPainterPath feather;
    feather.moveTo(62, brow - 4);
    feather.cubicTo(72, brow - 16, 80, brow - 18, 84, brow - 22);
    feather.cubicTo(80, brow - 12, 72, brow - 6, 62, brow - 4);
    painter.drawPath(feather);
    return;
  }
  // Crowns: a band, points and jewels. The variant changes the outline.
  const double band = brow - 2;
  const double top = qMax(2.0, brow - (rank == King ? 17 : 13));
  const int points = rank == King ? 5 : 3;
  painter.setBrush(style.Court.Trim);
  QPainterPath crown;
  crown.moveTo(36, band + 3);
  crown.lineTo(36, band - 4);
  for (int i = 0; i < points; ++i) {
    const double x0 = 36 + 28.0 * i / points, x1 = 36 + 28.0 * (i + 1) / points;
    const double mid = (x0 + x1) / 2;
    if (style.CourtVariant % 2 == 0) {
      crown.lineTo(mid, top);
    } else {
      crown.quadTo(x0, top, mid, top);
      crown.quadTo(x1, top, x1, band - 6);
    }
    crown.lineTo(x1, band - 4);
  }
  crown.lineTo(64, band + 3);
  crown.closeSubpath();
  painter.drawPath(crown);
  painter.setBrush(rank == Queen ? QColor(40, 120, 200) : QColor(200, 20, 40));
  for (int i = 0; i < 3; ++i) painter.drawEllipse(QPointF(41 + 9 * i, band), 1.8, 1.8);
  if (style.CourtVariant >= 2) {
    painter.setBrush(QColor(250, 250, 245));
    for (int i = 0; i < points; ++i) {
      const double mid = 36 + 28.0 * (i + 0.5) / points;
      painter.drawEllipse(QPointF(mid, top), 1.5, 1.5);
    }
  }
}

// Both sleeves: one arm reaches the held item, the other rests at the waist.
void DrawArms(QPainter& painter, const FaceStyle& style, int suit, int rank, const Figure& f) {
  const bool rightHand = rank == King;
  const QPointF hand = rank == Queen  ? QPointF(30, f.height - 8)
                       : rank == King ? QPointF(86, f.height - 8)
                                      : QPointF(13, f.height - 9);
  const QPointF holding(rightHand ? 76 : 24, f.shoulderY + 3);
  const QPointF resting(rightHand ? 24 : 76, f.shoulderY + 3);
  QPainterPath arms;
  arms.moveTo(holding);
  arms.quadTo(QPointF(holding.x() + (rightHand ? 6 : -6), (holding.y() + hand.y()) / 2), hand);
  arms.moveTo(resting);
  arms.quadTo(QPointF(resting.x() + (rightHand ? -4 : 4), f.height - 4), QPointF(50, f.height - 3));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(style.Court.Line, 10.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(arms);
  painter.setPen(QPen(OtherRobe(style, suit), 8.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(arms);
  // Gold cuffs at the wrists.
  painter.setPen(Outline(style));
  painter.setBrush(style.Court.Trim);
  painter.drawEllipse(QPointF(hand.x(), hand.y() - 4), 4.6, 2.2);
  painter.setBrush(style.Court.Skin);
  painter.drawEllipse(QPointF(50, f.height - 3), 4, 3);
}

void DrawHeldItem(QPainter& painter, const FaceStyle& style, int suit, int rank, const Figure& f) {
  painter.setPen(Outline(style));
  const QPointF hand = rank == Queen  ? QPointF(30, f.height - 8)
                       : rank == King ? QPointF(86, f.height - 8)
                                      : QPointF(13, f.height - 9);
  if (rank == Queen) {
    // A rose on a stem.
    painter.setPen(QPen(QColor(40, 110, 40), 1.6));
    painter.drawLine(hand, QPointF(24, f.shoulderY + 2));
    painter.setPen(Outline(style));
    painter.setBrush(style.SuitColours[suit] == QColor(15, 15, 15) ? OtherRobe(style, suit)
                                                                   : style.SuitColours[suit]);
    for (int i = 0; i < 5; ++i) {
      const double a = i * 72.0 * 3.14159265 / 180.0;
      painter.drawEllipse(QPointF(24 + 3.5 * std::cos(a), f.shoulderY + 2 + 3.5 * std::sin(a)), 3,
                          3);
    }
    painter.setBrush(style.Court.Trim);
    painter.drawEllipse(QPointF(24, f.shoulderY + 2), 2.2, 2.2);
  } else if (rank == King) {
    painter.setBrush(style.Court.Trim);
    painter.drawRect(QRectF(84, f.height - 11, 4, 11));
  }
  painter.setBrush(style.Court.Skin);
  painter.drawEllipse(hand, 4, 3.5);
}

}  // namespace

void DrawClassicCourt(QPainter& painter, const FaceStyle& style, int suit, int rank,
                      double height) {
  Figure f;
  f.height = height;
  f.headY = height * 0.37;
  f.headRy = height * 0.15;
  f.headRx = 12;
  f.shoulderY = height * 0.58;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  DrawWeapon(painter, style, rank, f);
  if (rank == Queen) DrawLongHair(painter, style, f);
  DrawRobe(painter, style, suit, rank, f);
  DrawArms(painter, style, suit, rank, f);
  DrawFaceOf(painter, style, rank, f);
  DrawHeadwear(painter, style, suit, rank, f);
  DrawHeldItem(painter, style, suit, rank, f);
  painter.restore();
}

}  // namespace vantor::art
