#include "CardBack.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <array>
#include <cmath>

#include "SuitShapes.h"

namespace vantor::art {
namespace {

constexpr double Pi = 3.14159265358979;

void DrawMotif(QPainter& p, const BackStyle& style, QRectF area) {
  const double step = area.width() / 8.0;
  QPen pen(style.Ink, qMax(0.8, area.width() / 110.0));
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  const double w = area.width(), h = area.height();
  switch (style.Motif) {
    case BackMotif::Lattice:
      for (double d = -h; d < w + h; d += step) {
        p.drawLine(QPointF(area.left() + d, area.top()),
                   QPointF(area.left() + d + h, area.bottom()));
        p.drawLine(QPointF(area.left() + d, area.bottom()),
                   QPointF(area.left() + d + h, area.top()));
      }
      break;
    case BackMotif::Frames:
      for (double inset = step / 2; inset < w / 2 - step / 2; inset += step / 2)
        p.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), step / 3, step / 3);
      break;
    case BackMotif::Checks:
      p.setPen(Qt::NoPen);
      p.setBrush(style.Ink);
      for (int row = 0; row * step / 2 < h; ++row)
        for (int col = row % 2; col * step / 2 < w; col += 2)
          p.drawRect(QRectF(area.left() + col * step / 2, area.top() + row * step / 2, step / 2,
                            step / 2));
      break;
    case BackMotif::Rosettes:
      for (double y = area.top(); y < area.bottom() + step; y += step)
        for (double x = area.left(); x < area.right() + step; x += step)
          p.drawEllipse(QPointF(x, y), step * 0.7, step * 0.7);
      break;
    case BackMotif::Waves:
      for (double y = area.top(); y < area.bottom() + step; y += step / 2) {
        QPainterPath wave;
        wave.moveTo(area.left(), y);
        for (double x = area.left(); x <= area.right() + 1; x += 1)
          wave.lineTo(x, y + std::sin((x - area.left()) / step * 2 * Pi) * step / 4);
        p.drawPath(wave);
      }
      break;
    case BackMotif::Stars:
      p.setBrush(style.Ink);
      p.setPen(Qt::NoPen);
      for (int row = 0; row * step < h + step; ++row)
        for (int col = 0; col * step < w + step; ++col) {
          const QPointF c(area.left() + col * step + (row % 2) * step / 2, area.top() + row * step);
          QPainterPath star;
          for (int i = 0; i < 10; ++i) {
            const double r = (i % 2 ? 0.15 : 0.36) * step, a = -Pi / 2 + i * Pi / 5;
            const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
            i ? star.lineTo(pt) : star.moveTo(pt);
          }
          star.closeSubpath();
          p.drawPath(star);
        }
      break;
    case BackMotif::Tartan: {
      QColor band = style.Ink;
      band.setAlpha(90);
      p.setPen(Qt::NoPen);
      p.setBrush(band);
      for (double x = area.left(); x < area.right(); x += step * 1.5)
        p.drawRect(QRectF(x, area.top(), step / 2, h));
      for (double y = area.top(); y < area.bottom(); y += step * 1.5)
        p.drawRect(QRectF(area.left(), y, w, step / 2));
      p.setPen(pen);
      for (double x = area.left() + step; x < area.right(); x += step * 1.5)
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
      break;
    }
    case BackMotif::Stripes:
      pen.setWidthF(step / 4);
      p.setPen(pen);
      for (double d = -h; d < w; d += step / 1.5)
        p.drawLine(QPointF(area.left() + d, area.bottom()),
                   QPointF(area.left() + d + h, area.top()));
      break;
    case BackMotif::Dots:
      p.setBrush(style.Ink);
      p.setPen(Qt::NoPen);
      for (int row = 0; row * step / 2 < h + step; ++row)
        for (double x = area.left() + (row % 2) * step / 4; x < area.right() + step; x += step / 2)
          p.drawEllipse(QPointF(x, area.top() + row * step / 2), step / 9, step / 9);
      break;
    case BackMotif::Scales:
      for (int row = 0; row * step / 2 < h + step; ++row)
        for (double x = area.left() + (row % 2) * step / 2; x < area.right() + step; x += step)
          p.drawArc(QRectF(x - step / 2, area.top() + row * step / 2 - step / 2, step, step),
                    180 * 16, 180 * 16);
      break;
    case BackMotif::Flowers:
      p.setBrush(style.Ink);
      for (int row = 0; row * step * 1.2 < h + step; ++row)
        for (double x = area.left() + (row % 2) * step * 0.6; x < area.right() + step;
             x += step * 1.2) {
          const QPointF c(x, area.top() + row * step * 1.2);
          for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * Pi / 5;
            p.drawEllipse(
                QPointF(c.x() + std::cos(a) * step * 0.22, c.y() + std::sin(a) * step * 0.22),
                step * 0.16, step * 0.16);
          }
        }
      break;
    case BackMotif::Animals:
      // Rows of stylised birds.
      for (int row = 0; row * step < h + step; ++row)
        for (double x = area.left() + (row % 2) * step / 2; x < area.right() + step; x += step) {
          const double y = area.top() + row * step;
          QPainterPath bird;
          bird.moveTo(x - step * 0.35, y);
          bird.quadTo(x - step * 0.15, y - step * 0.25, x, y);
          bird.quadTo(x + step * 0.15, y - step * 0.25, x + step * 0.35, y);
          p.drawPath(bird);
        }
      break;
  }
}

void DrawMedallion(QPainter& p, const BackStyle& style, QRectF area) {
  const double r = area.width() * 0.24;
  const QPointF c = area.center();
  p.setPen(QPen(style.Ink, qMax(1.0, area.width() / 70.0)));
  p.setBrush(style.Ground);
  p.drawEllipse(c, r, r * 1.15);
  p.drawEllipse(c, r * 0.82, r * 0.97);
  DrawPip(p, QRectF(c.x() - r * 0.55, c.y() - r * 0.6, r * 1.1, r * 1.2), 4, SuitShapes::French,
          style.Ink);
}

}  // namespace

QImage DrawBack(const BackStyle& style, QSize size, bool small, bool rotated) {
  const QSize upright = size;
  QImage image(upright, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF card(0, 0, upright.width(), upright.height());
  QPainterPath outline;
  const double radius = card.width() * 0.065;
  if (small) {
    outline.addRect(card);
  } else {
    outline.addRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  }
  // A white margin, then the coloured field with its motif.
  p.fillPath(outline, QColor(250, 250, 248));
  const double margin = card.width() * 0.06;
  const QRectF field = card.adjusted(margin, margin, -margin, -margin);
  QPainterPath fieldPath;
  fieldPath.addRoundedRect(field, radius * 0.6, radius * 0.6);
  p.fillPath(fieldPath, style.Ground);
  p.save();
  p.setClipPath(fieldPath);
  DrawMotif(p, style, field);
  p.restore();
  if (style.Medallion) DrawMedallion(p, style, field);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(style.Ground.darker(150), qMax(1.0, card.width() / 90.0)));
  p.drawPath(fieldPath);
  if (!small) {
    p.setPen(QPen(QColor(70, 70, 70), 1.0));
    p.drawPath(outline);
  }
  p.end();
  if (!rotated) return image;
  return image.transformed(QTransform().rotate(90));
}

BackStyle BuiltInBackStyle(int back) {
  // Monday to Sunday: blue, red, green, violet, navy, maroon, gold.
  static const std::array<QColor, 7> grounds{
      QColor(30, 70, 170), QColor(180, 25, 35), QColor(20, 120, 60), QColor(110, 40, 150),
      QColor(20, 30, 90),  QColor(120, 20, 40), QColor(170, 120, 20)};
  static const std::array<BackMotif, 7> motifs{
      BackMotif::Lattice, BackMotif::Rosettes, BackMotif::Scales, BackMotif::Frames,
      BackMotif::Stars,   BackMotif::Waves,    BackMotif::Lattice};
  BackStyle style;
  style.Ground = grounds.at(back - 1);
  style.Motif = motifs.at(back - 1);
  style.Ink = back == 7 ? QColor(255, 245, 210) : QColor(240, 240, 250);
  return style;
}

BackStyle BackSetStyle(int set, int back) {
  if (set == 0) return BuiltInBackStyle(back);
  static const std::array<QColor, 10> grounds{
      QColor(25, 60, 160), QColor(170, 25, 35), QColor(25, 115, 60),  QColor(100, 35, 140),
      QColor(15, 30, 85),  QColor(125, 20, 45), QColor(175, 115, 20), QColor(0, 110, 120),
      QColor(60, 60, 70),  QColor(190, 70, 20)};
  static const std::array<BackMotif, 13> motifs{
      BackMotif::Lattice, BackMotif::Lattice, BackMotif::Frames, BackMotif::Checks,
      BackMotif::Stars,   BackMotif::Checks,  BackMotif::Scales, BackMotif::Tartan,
      BackMotif::Animals, BackMotif::Flowers, BackMotif::Dots,   BackMotif::Rosettes,
      BackMotif::Waves};
  BackStyle style;
  // Each set starts its colour run elsewhere, so that Monday differs between sets.
  style.Ground = grounds.at((back - 1 + set * 3) % grounds.size());
  style.Motif = set == 11 ? static_cast<BackMotif>((back * 5) % BackMotifCount) : motifs.at(set);
  style.Ink = set % 2 ? QColor(240, 236, 220) : QColor(235, 240, 250);
  style.Medallion = set != 5 && set != 10;
  return style;
}

}  // namespace vantor::art
