#include <QPainter>
#include <QPainterPath>

#include "CourtDrawings.h"
#include "SuitShapes.h"

namespace vantor::art {
namespace {

// Flat shapes without outlines: a modern poster figure with the suit on its chest.
struct FlatFigure {
  double height, headY, shoulderY;
};

void DrawBody(QPainter& p, const FaceStyle& style, int suit, const FlatFigure& f) {
  p.setBrush(MainRobe(style, suit));
  p.drawRoundedRect(QRectF(12, f.shoulderY, 76, f.height - f.shoulderY + 20), 20, 20);
  p.setBrush(OtherRobe(style, suit));
  QPainterPath neck;
  neck.moveTo(36, f.shoulderY);
  neck.lineTo(64, f.shoulderY);
  neck.lineTo(50, f.shoulderY + 16);
  neck.closeSubpath();
  p.drawPath(neck);
  p.setBrush(style.Court.Skin);
  p.drawRect(QRectF(45, f.headY + 8, 10, f.shoulderY - f.headY - 6));
  // The suit sign on a white disc.
  const QPointF badge(50, f.shoulderY + (f.height - f.shoulderY) * 0.62);
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(badge, 10, 10);
  DrawPip(p, QRectF(badge.x() - 6.5, badge.y() - 6.5, 13, 13), suit, style.Shapes,
          style.SuitColours[suit]);
}

void DrawHead(QPainter& p, const FaceStyle& style, int rank, const FlatFigure& f) {
  if (rank == Queen) {
    p.setBrush(style.Court.Hair);
    p.drawRoundedRect(QRectF(33, f.headY - 17, 34, f.shoulderY - f.headY + 24), 15, 15);
  }
  p.setBrush(style.Court.Skin);
  p.drawEllipse(QPointF(50, f.headY), 13, 15);
  if (rank == King) {
    p.setBrush(style.Court.Hair);
    QPainterPath beard;
    beard.moveTo(37, f.headY + 1);
    beard.cubicTo(38, f.headY + 24, 62, f.headY + 24, 63, f.headY + 1);
    beard.cubicTo(58, f.headY + 8, 42, f.headY + 8, 37, f.headY + 1);
    p.drawPath(beard);
  }
  if (rank != Queen) {
    p.setBrush(style.Court.Hair);
    p.drawRect(QRectF(36.5, f.headY - 12, 4, 12));
    p.drawRect(QRectF(59.5, f.headY - 12, 4, 12));
  }
  p.setBrush(style.Court.Line);
  p.drawEllipse(QPointF(45, f.headY - 2), 1.6, 1.6);
  p.drawEllipse(QPointF(55, f.headY - 2), 1.6, 1.6);
  p.setBrush(QColor(240, 120, 120, 120));
  p.drawEllipse(QPointF(42, f.headY + 4), 2.5, 1.8);
  p.drawEllipse(QPointF(58, f.headY + 4), 2.5, 1.8);
  p.setPen(QPen(QColor(180, 40, 50), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(47.5, f.headY + 7), QPointF(52.5, f.headY + 7));
  p.setPen(Qt::NoPen);
}

void DrawHeadwear(QPainter& p, const FaceStyle& style, int suit, int rank, const FlatFigure& f) {
  const double band = f.headY - 11;
  if (rank == Jack) {
    p.setBrush(MainRobe(style, suit));
    p.drawChord(QRectF(35, band - 14, 30, 28), 0, 180 * 16);
    p.setBrush(style.Court.Trim);
    p.drawRect(QRectF(34, band - 1, 32, 4));
    p.setBrush(OtherRobe(style, suit));
    p.drawEllipse(QPointF(67, band - 9), 7, 3);
    return;
  }
  const double tall = rank == King ? 16 : 10;
  QPainterPath crown;
  crown.moveTo(37, band + 2);
  crown.lineTo(37, band - tall * 0.7);
  crown.lineTo(43.5, band - tall * 0.3);
  crown.lineTo(50, band - tall);
  crown.lineTo(56.5, band - tall * 0.3);
  crown.lineTo(63, band - tall * 0.7);
  crown.lineTo(63, band + 2);
  crown.closeSubpath();
  p.setBrush(style.Court.Trim);
  p.drawPath(crown);
  p.setBrush(rank == King ? QColor(200, 30, 40) : QColor(40, 120, 210));
  p.drawEllipse(QPointF(50, band - 2), 2.2, 2.2);
}

void DrawHeldItem(QPainter& p, const FaceStyle& style, int suit, int rank, const FlatFigure& f) {
  if (rank == King) {
    // A sceptre.
    p.setBrush(style.Court.Trim);
    p.drawRect(QRectF(81, 14, 3.5, f.height - 14));
    p.drawEllipse(QPointF(82.75, 12), 5, 5);
  } else if (rank == Queen) {
    // A flower.
    p.setBrush(QColor(60, 140, 60));
    p.drawRect(QRectF(20, f.shoulderY - 8, 2.5, f.height - f.shoulderY + 8));
    p.setBrush(style.SuitColours[suit]);
    for (const QPointF& petal : {QPointF(-4, 0), QPointF(4, 0), QPointF(0, -4), QPointF(0, 4)})
      p.drawEllipse(QPointF(21.25, f.shoulderY - 10) + petal, 3.6, 3.6);
    p.setBrush(style.Court.Trim);
    p.drawEllipse(QPointF(21.25, f.shoulderY - 10), 2.4, 2.4);
  } else {
    // A banner on a pole.
    p.setBrush(style.Court.Hair.darker(130));
    p.drawRect(QRectF(15, 4, 3, f.height - 4));
    p.setBrush(OtherRobe(style, suit));
    QPainterPath flag;
    flag.moveTo(18, 6);
    flag.lineTo(32, 10);
    flag.lineTo(18, 16);
    flag.closeSubpath();
    p.drawPath(flag);
  }
}

}  // namespace

void DrawFlatCourt(QPainter& painter, const FaceStyle& style, int suit, int rank, double height) {
  const FlatFigure f{height, height * 0.4, height * 0.66};
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  QColor halo = OtherRobe(style, suit);
  halo.setAlpha(45);
  painter.setBrush(halo);
  painter.drawEllipse(QPointF(50, f.headY), 30, 30);
  DrawHeldItem(painter, style, suit, rank, f);
  DrawBody(painter, style, suit, f);
  DrawHead(painter, style, rank, f);
  DrawHeadwear(painter, style, suit, rank, f);
  painter.restore();
}

}  // namespace vantor::art
