#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "CourtDrawings.h"

namespace vantor::art {
namespace {

// Triangles, a hexagon and straight bands: a figure after the posters of the
// machine age.
struct GeometricFigure {
  double height, headY, shoulderY;
};

void Polygon(QPainter& p, std::initializer_list<QPointF> points) {
  p.drawPolygon(QPolygonF(points));
}

void DrawBody(QPainter& p, const FaceStyle& style, int suit, const GeometricFigure& f) {
  p.setBrush(MainRobe(style, suit));
  Polygon(p, {{4, f.height + 1}, {50, f.shoulderY - 8}, {96, f.height + 1}});
  p.setBrush(OtherRobe(style, suit));
  Polygon(p, {{30, f.height + 1}, {50, f.shoulderY + 4}, {70, f.height + 1}});
  // A zigzag band across the chest.
  p.setBrush(style.Court.Trim);
  const double y = f.shoulderY + (f.height - f.shoulderY) * 0.45;
  QPolygonF band;
  for (int i = 0; i <= 10; ++i) band << QPointF(14 + i * 7.2, y + (i % 2 ? -3 : 3));
  for (int i = 10; i >= 0; --i) band << QPointF(14 + i * 7.2, y + 5 + (i % 2 ? -3 : 3));
  p.drawPolygon(band);
}

void DrawHead(QPainter& p, const FaceStyle& style, int rank, const GeometricFigure& f) {
  const double h = f.headY;
  if (rank == Queen) {
    p.setBrush(style.Court.Hair);
    Polygon(p, {{50, h - 18}, {30, f.shoulderY + 2}, {40, f.shoulderY + 2}});
    Polygon(p, {{50, h - 18}, {70, f.shoulderY + 2}, {60, f.shoulderY + 2}});
  }
  p.setBrush(style.Court.Skin);
  p.drawRect(QRectF(46, h + 8, 8, f.shoulderY - h - 10));
  Polygon(p, {{50, h - 15}, {62, h - 7}, {62, h + 7}, {50, h + 15}, {38, h + 7}, {38, h - 7}});
  if (rank == King) {
    p.setBrush(style.Court.Hair);
    Polygon(p, {{38, h + 3}, {62, h + 3}, {50, h + 22}});
  }
  p.setBrush(style.Court.Line);
  Polygon(p, {{42, h - 2}, {47, h - 4}, {47, h}});
  Polygon(p, {{58, h - 2}, {53, h - 4}, {53, h}});
  p.drawRect(QRectF(47, h + 6, 6, 1.4));
}

void DrawHeadwear(QPainter& p, const FaceStyle& style, int suit, int rank,
                  const GeometricFigure& f) {
  const double top = f.headY - 13;
  if (rank == Jack) {
    p.setBrush(MainRobe(style, suit));
    Polygon(p, {{35, top + 2}, {65, top + 2}, {60, top - 20}});
    p.setBrush(style.Court.Trim);
    p.drawRect(QRectF(35, top, 30, 4));
    return;
  }
  const int points = rank == King ? 3 : 5;
  const double tall = rank == King ? 16 : 9;
  p.setBrush(style.Court.Trim);
  for (int i = 0; i < points; ++i) {
    const double x0 = 38 + 24.0 * i / points, x1 = 38 + 24.0 * (i + 1) / points;
    Polygon(p, {{x0, top}, {x1, top}, {(x0 + x1) / 2, top - tall}});
  }
  p.drawRect(QRectF(38, top - 1, 24, 4));
}

void DrawHeldItem(QPainter& p, const FaceStyle& style, int suit, int rank,
                  const GeometricFigure& f) {
  p.setBrush(style.Court.Trim);
  if (rank == King) {
    p.drawRect(QRectF(82, 14, 3, f.height - 14));
    Polygon(p, {{83.5, 2}, {89, 10}, {83.5, 18}, {78, 10}});
  } else if (rank == Queen) {
    p.drawRect(QRectF(17, f.shoulderY - 6, 3, f.height - f.shoulderY + 6));
    p.setBrush(style.SuitColours[suit]);
    p.drawEllipse(QPointF(18.5, f.shoulderY - 10), 6, 6);
  } else {
    p.setBrush(style.Court.Hair.darker(120));
    p.drawRect(QRectF(14, 12, 3, f.height - 12));
    p.setBrush(QColor(200, 205, 215));
    Polygon(p, {{15.5, 0}, {20, 14}, {11, 14}});
  }
}

}  // namespace

void DrawGeometricCourt(QPainter& painter, const FaceStyle& style, int suit, int rank,
                        double height) {
  const GeometricFigure f{height, height * 0.42, height * 0.64};
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(style.Court.Line, 0.9, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  DrawHeldItem(painter, style, suit, rank, f);
  DrawBody(painter, style, suit, f);
  DrawHead(painter, style, rank, f);
  DrawHeadwear(painter, style, suit, rank, f);
  painter.restore();
}

}  // namespace vantor::art
