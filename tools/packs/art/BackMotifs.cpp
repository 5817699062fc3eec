#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "CardBack.h"

namespace vantor::art {
namespace {

constexpr double Pi = 3.14159265358979;

// One pattern: the painter is clipped to area, step is an eighth of its width
// and the pen is the style's ink.
struct MotifArea {
  QRectF area;
  double step;
  double w, h;
};

void Lattice(QPainter& p, const BackStyle&, const MotifArea& m) {
  for (double d = -m.h; d < m.w + m.h; d += m.step) {
    p.drawLine(QPointF(m.area.left() + d, m.area.top()),
               QPointF(m.area.left() + d + m.h, m.area.bottom()));
    p.drawLine(QPointF(m.area.left() + d, m.area.bottom()),
               QPointF(m.area.left() + d + m.h, m.area.top()));
  }
}

void Frames(QPainter& p, const BackStyle&, const MotifArea& m) {
  for (double inset = m.step / 2; inset < m.w / 2 - m.step / 2; inset += m.step / 2)
    p.drawRoundedRect(m.area.adjusted(inset, inset, -inset, -inset), m.step / 3, m.step / 3);
}

void Checks(QPainter& p, const BackStyle& style, const MotifArea& m) {
  p.setPen(Qt::NoPen);
  p.setBrush(style.Ink);
  const double square = m.step / 2;
  for (int row = 0; row * square < m.h; ++row)
    for (int col = row % 2; col * square < m.w; col += 2)
      p.drawRect(QRectF(m.area.left() + col * square, m.area.top() + row * square, square, square));
}

void Rosettes(QPainter& p, const BackStyle&, const MotifArea& m) {
  for (double y = m.area.top(); y < m.area.bottom() + m.step; y += m.step)
    for (double x = m.area.left(); x < m.area.right() + m.step; x += m.step)
      p.drawEllipse(QPointF(x, y), m.step * 0.7, m.step * 0.7);
}

void Waves(QPainter& p, const BackStyle&, const MotifArea& m) {
  for (double y = m.area.top(); y < m.area.bottom() + m.step; y += m.step / 2) {
    QPainterPath wave;
    wave.moveTo(m.area.left(), y);
    for (double x = m.area.left(); x <= m.area.right() + 1; x += 1)
      wave.lineTo(x, y + std::sin((x - m.area.left()) / m.step * 2 * Pi) * m.step / 4);
    p.drawPath(wave);
  }
}

QPainterPath StarPath(QPointF c, double outer, double inner) {
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 ? inner : outer, a = -Pi / 2 + i * Pi / 5;
    const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    i ? star.lineTo(pt) : star.moveTo(pt);
  }
  star.closeSubpath();
  return star;
}

void Stars(QPainter& p, const BackStyle& style, const MotifArea& m) {
  p.setBrush(style.Ink);
  p.setPen(Qt::NoPen);
  for (int row = 0; row * m.step < m.h + m.step; ++row)
    for (int col = 0; col * m.step < m.w + m.step; ++col)
      p.drawPath(StarPath(QPointF(m.area.left() + col * m.step + (row % 2) * m.step / 2,
                                  m.area.top() + row * m.step),
                          0.36 * m.step, 0.15 * m.step));
}

void Tartan(QPainter& p, const BackStyle& style, const MotifArea& m) {
  QColor band = style.Ink;
  band.setAlpha(90);
  const QPen pen = p.pen();
  p.setPen(Qt::NoPen);
  p.setBrush(band);
  for (double x = m.area.left(); x < m.area.right(); x += m.step * 1.5)
    p.drawRect(QRectF(x, m.area.top(), m.step / 2, m.h));
  for (double y = m.area.top(); y < m.area.bottom(); y += m.step * 1.5)
    p.drawRect(QRectF(m.area.left(), y, m.w, m.step / 2));
  p.setPen(pen);
  for (double x = m.area.left() + m.step; x < m.area.right(); x += m.step * 1.5)
    p.drawLine(QPointF(x, m.area.top()), QPointF(x, m.area.bottom()));
}

void Stripes(QPainter& p, const BackStyle& style, const MotifArea& m) {
  p.setPen(QPen(style.Ink, m.step / 4));
  for (double d = -m.h; d < m.w; d += m.step / 1.5)
    p.drawLine(QPointF(m.area.left() + d, m.area.bottom()),
               QPointF(m.area.left() + d + m.h, m.area.top()));
}

void Dots(QPainter& p, const BackStyle& style, const MotifArea& m) {
  p.setBrush(style.Ink);
  p.setPen(Qt::NoPen);
  for (int row = 0; row * m.step / 2 < m.h + m.step; ++row)
    for (double x = m.area.left() + (row % 2) * m.step / 4; x < m.area.right() + m.step;
         x += m.step / 2)
      p.drawEllipse(QPointF(x, m.area.top() + row * m.step / 2), m.step / 9, m.step / 9);
}

void Scales(QPainter& p, const BackStyle&, const MotifArea& m) {
  for (int row = 0; row * m.step / 2 < m.h + m.step; ++row)
    for (double x = m.area.left() + (row % 2) * m.step / 2; x < m.area.right() + m.step;
         x += m.step)
      p.drawArc(
          QRectF(x - m.step / 2, m.area.top() + row * m.step / 2 - m.step / 2, m.step, m.step),
          180 * 16, 180 * 16);
}

void Flowers(QPainter& p, const BackStyle& style, const MotifArea& m) {
  p.setBrush(style.Ink);
  for (int row = 0; row * m.step * 1.2 < m.h + m.step; ++row)
    for (double x = m.area.left() + (row % 2) * m.step * 0.6; x < m.area.right() + m.step;
         x += m.step * 1.2) {
      const QPointF c(x, m.area.top() + row * m.step * 1.2);
      for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * Pi / 5;
        p.drawEllipse(
            QPointF(c.x() + std::cos(a) * m.step * 0.22, c.y() + std::sin(a) * m.step * 0.22),
            m.step * 0.16, m.step * 0.16);
      }
    }
}

void Birds(QPainter& p, const BackStyle&, const MotifArea& m) {
  for (int row = 0; row * m.step < m.h + m.step; ++row)
    for (double x = m.area.left() + (row % 2) * m.step / 2; x < m.area.right() + m.step;
         x += m.step) {
      const double y = m.area.top() + row * m.step;
      QPainterPath bird;
      bird.moveTo(x - m.step * 0.35, y);
      bird.quadTo(x - m.step * 0.15, y - m.step * 0.25, x, y);
      bird.quadTo(x + m.step * 0.15, y - m.step * 0.25, x + m.step * 0.35, y);
      p.drawPath(bird);
    }
}

// Gothic tracery: four-lobed openings in a diagonal lattice.
void Quatrefoils(QPainter& p, const BackStyle& style, const MotifArea& m) {
  const double cell = m.step * 1.3, lobe = cell * 0.17;
  QPainterPath foil;
  for (const QPointF& at :
       {QPointF(0, -lobe), QPointF(lobe, 0), QPointF(0, lobe), QPointF(-lobe, 0)})
    foil.addEllipse(at, lobe, lobe);
  foil.setFillRule(Qt::WindingFill);
  foil = foil.simplified();
  QColor tint = style.Ink;
  tint.setAlpha(70);
  for (int row = 0; row * cell / 2 < m.h + cell; ++row)
    for (double x = m.area.left() + (row % 2) * cell / 2; x < m.area.right() + cell; x += cell) {
      const QPointF c(x, m.area.top() + row * cell / 2);
      p.setBrush(tint);
      p.drawPath(foil.translated(c));
      p.setBrush(style.Ink);
      p.drawEllipse(c, lobe * 0.3, lobe * 0.3);
    }
}

// A lily on every crossing of a fine diagonal lattice.
void FleursDeLis(QPainter& p, const BackStyle& style, const MotifArea& m) {
  const double cell = m.step * 1.4;
  QColor line = style.Ink;
  line.setAlpha(110);
  p.setPen(QPen(line, p.pen().widthF() * 0.7));
  for (double d = -m.h; d < m.w + m.h; d += cell) {
    p.drawLine(QPointF(m.area.left() + d, m.area.top()),
               QPointF(m.area.left() + d + m.h, m.area.bottom()));
    p.drawLine(QPointF(m.area.left() + d, m.area.bottom()),
               QPointF(m.area.left() + d + m.h, m.area.top()));
  }
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(100);
  QPainterPath lily;
  lily.addText(0, 0, font, QStringLiteral("\u269C"));
  const QRectF bounds = lily.boundingRect();
  const double scale = cell * 0.42 / bounds.height();
  p.setPen(Qt::NoPen);
  for (int row = 0; row * cell / 2 < m.h + cell; ++row)
    for (double x = m.area.left() + (row % 2) * cell / 2 + cell / 2; x < m.area.right() + cell;
         x += cell) {
      p.save();
      p.translate(x, m.area.top() + row * cell / 2);
      p.scale(scale, scale);
      p.translate(-bounds.center());
      p.fillPath(lily, style.Ink);
      p.restore();
    }
}

QPainterPath Lozenge(QPointF c, double rx, double ry) {
  QPainterPath d;
  d.moveTo(c.x(), c.y() - ry);
  d.lineTo(c.x() + rx, c.y());
  d.lineTo(c.x(), c.y() + ry);
  d.lineTo(c.x() - rx, c.y());
  d.closeSubpath();
  return d;
}

// A knotted rug: a border of teeth, a field of small flowers, a lozenge
// medallion in the middle and a quarter of it in each corner.
void Carpet(QPainter& p, const BackStyle& style, const MotifArea& m) {
  QColor tint = style.Ink;
  tint.setAlpha(60);
  const QRectF& a = m.area;
  const double band = m.step * 0.9;
  p.setBrush(Qt::NoBrush);
  p.drawRect(a.adjusted(band * 0.25, band * 0.25, -band * 0.25, -band * 0.25));
  p.drawRect(a.adjusted(band, band, -band, -band));
  // Teeth between the two border lines.
  p.setPen(Qt::NoPen);
  p.setBrush(style.Ink);
  const double tooth = band * 0.5;
  const QRectF inner = a.adjusted(band * 0.4, band * 0.4, -band * 0.4, -band * 0.4);
  for (double x = inner.left(); x < inner.right(); x += tooth) {
    p.drawPath(Lozenge(QPointF(x + tooth / 2, inner.top() + tooth * 0.5), tooth / 2, tooth / 2));
    p.drawPath(Lozenge(QPointF(x + tooth / 2, inner.bottom() - tooth * 0.5), tooth / 2, tooth / 2));
  }
  for (double y = inner.top() + tooth; y < inner.bottom() - tooth; y += tooth) {
    p.drawPath(Lozenge(QPointF(inner.left() + tooth * 0.5, y + tooth / 2), tooth / 2, tooth / 2));
    p.drawPath(Lozenge(QPointF(inner.right() - tooth * 0.5, y + tooth / 2), tooth / 2, tooth / 2));
  }
  const QRectF field = a.adjusted(band * 1.3, band * 1.3, -band * 1.3, -band * 1.3);
  p.save();
  p.setClipRect(field);
  for (double y = field.top(); y < field.bottom() + m.step; y += m.step)
    for (double x = field.left(); x < field.right() + m.step; x += m.step) {
      p.setBrush(tint);
      p.drawPath(Lozenge(QPointF(x, y), m.step * 0.22, m.step * 0.22));
    }
  const QPointF c = field.center();
  for (const QPointF& corner :
       {field.topLeft(), field.topRight(), field.bottomLeft(), field.bottomRight(), c}) {
    const double scale = corner == c ? 1.0 : 0.55;
    p.setBrush(style.Ink);
    p.drawPath(Lozenge(corner, field.width() * 0.42 * scale, field.height() * 0.36 * scale));
    p.setBrush(style.Ground);
    p.drawPath(Lozenge(corner, field.width() * 0.34 * scale, field.height() * 0.29 * scale));
    p.setBrush(style.Ink);
    p.drawPath(Lozenge(corner, field.width() * 0.2 * scale, field.height() * 0.17 * scale));
    p.setBrush(style.Ground);
    p.drawEllipse(corner, field.width() * 0.06 * scale, field.width() * 0.06 * scale);
  }
  p.restore();
}

void Crosses(QPainter& p, const BackStyle& style, const MotifArea& m) {
  p.setPen(Qt::NoPen);
  p.setBrush(style.Ink);
  const double arm = m.step * 0.3, thick = m.step * 0.11;
  for (int row = 0; row * m.step * 0.5 < m.h + m.step; ++row)
    for (double x = m.area.left() + (row % 2) * m.step * 0.5; x < m.area.right() + m.step;
         x += m.step) {
      const QPointF c(x, m.area.top() + row * m.step * 0.5);
      p.drawRect(QRectF(c.x() - arm, c.y() - thick, arm * 2, thick * 2));
      p.drawRect(QRectF(c.x() - thick, c.y() - arm, thick * 2, arm * 2));
    }
}

void Harlequin(QPainter& p, const BackStyle& style, const MotifArea& m) {
  QColor tint = style.Ink;
  tint.setAlpha(80);
  const double rx = m.step * 0.5, ry = m.step * 0.75;
  // Rows of lozenges, every other row tinted.
  for (int row = 0; row * ry < m.h + ry * 2; ++row)
    for (int col = 0; col * rx * 2 < m.w + rx * 2; ++col) {
      const QPointF c(m.area.left() + col * rx * 2 + (row % 2) * rx, m.area.top() + row * ry);
      p.setBrush(row % 2 ? tint : Qt::NoBrush);
      p.drawPath(Lozenge(c, rx, ry));
    }
}

void Paws(QPainter& p, const BackStyle& style, const MotifArea& m) {
  p.setPen(Qt::NoPen);
  p.setBrush(style.Ink);
  const double s = m.step * 0.13;
  for (int row = 0; row * m.step < m.h + m.step; ++row)
    for (double x = m.area.left() + (row % 2) * m.step * 0.6; x < m.area.right() + m.step;
         x += m.step * 1.2) {
      p.save();
      p.translate(x, m.area.top() + row * m.step);
      p.rotate(row % 2 ? 20 : -20);
      p.drawEllipse(QPointF(0, s * 0.8), s * 1.3, s * 1.1);
      for (int toe = 0; toe < 4; ++toe) {
        const double a = (-135 + toe * 30) * Pi / 180;
        p.drawEllipse(QPointF(std::cos(a) * s * 2.1, std::sin(a) * s * 1.8 + s * 0.4), s * 0.5,
                      s * 0.6);
      }
      p.restore();
    }
}

// Meridians and parallels of a globe, with a compass star where they meet.
void MapGrid(QPainter& p, const BackStyle& style, const MotifArea& m) {
  const QPointF c = m.area.center();
  const double rx = m.w * 0.75, ry = m.h * 0.62;
  for (int i = 0; i <= 6; ++i) {
    const double fraction = i / 6.0;
    p.drawEllipse(c, rx * fraction, ry);
  }
  for (int i = -5; i <= 5; ++i) {
    const double y = c.y() + ry * std::sin(i * Pi / 12);
    p.drawLine(QPointF(m.area.left(), y), QPointF(m.area.right(), y));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(style.Ink);
  for (const QPointF& corner :
       {m.area.topLeft(), m.area.topRight(), m.area.bottomLeft(), m.area.bottomRight()}) {
    const QPointF at = corner + QPointF(corner.x() < c.x() ? m.step : -m.step,
                                        corner.y() < c.y() ? m.step : -m.step);
    p.drawPath(Lozenge(at, m.step * 0.18, m.step * 0.6));
    p.drawPath(Lozenge(at, m.step * 0.6, m.step * 0.18));
  }
}

// Cross stitches along the outlines of nested rhombi, as on folk embroidery.
void Embroidery(QPainter& p, const BackStyle& style, const MotifArea& m) {
  const double stitch = m.step / 3.2;
  p.setPen(QPen(style.Ink, qMax(0.7, stitch * 0.28), Qt::SolidLine, Qt::FlatCap));
  constexpr int period = 8;
  const int columns = static_cast<int>(m.w / stitch) + 1, rows = static_cast<int>(m.h / stitch) + 1;
  const int offsetX = (columns / 2) % period, offsetY = (rows / 2) % period;
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < columns; ++col) {
      const int u = (col - offsetX + period * 100) % period - period / 2;
      const int v = (row - offsetY + period * 100) % period - period / 2;
      const int ring = std::abs(u) + std::abs(v);
      if (ring != period / 2 && ring != 1 && !(u == 0 && v == 0)) continue;
      const QPointF at(m.area.left() + col * stitch, m.area.top() + row * stitch);
      const double half = stitch * 0.4;
      p.drawLine(at + QPointF(-half, -half), at + QPointF(half, half));
      p.drawLine(at + QPointF(-half, half), at + QPointF(half, -half));
    }
}

using MotifDrawer = void (*)(QPainter&, const BackStyle&, const MotifArea&);

// In the order of BackMotif.
constexpr MotifDrawer motifDrawers[] = {Lattice, Frames,    Checks,      Rosettes,    Waves,
                                        Stars,   Tartan,    Stripes,     Dots,        Scales,
                                        Flowers, Birds,     Quatrefoils, FleursDeLis, Carpet,
                                        Crosses, Harlequin, Paws,        MapGrid,     Embroidery};

}  // namespace

void DrawBackMotif(QPainter& painter, const BackStyle& style, QRectF field) {
  const MotifArea area{field, field.width() / 8.0, field.width(), field.height()};
  painter.save();
  painter.setClipRect(field, Qt::IntersectClip);
  painter.setPen(QPen(style.Ink, qMax(0.8, field.width() / 110.0)));
  painter.setBrush(Qt::NoBrush);
  motifDrawers[static_cast<int>(style.Motif)](painter, style, area);
  painter.restore();
}

}  // namespace vantor::art
