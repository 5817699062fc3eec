#include "TableCloth.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <random>

#include "SuitShapes.h"

namespace vantor::art {
namespace {

constexpr double Pi = 3.14159265358979;

QColor BaseColour(int colour) {
  static const std::array<QColor, 7> bases{
      QColor(18, 112, 52),  QColor(132, 24, 30), QColor(168, 84, 20), QColor(150, 128, 26),
      QColor(10, 112, 122), QColor(24, 44, 128), QColor(104, 32, 124)};
  return bases.at(colour);
}

QColor WithAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                          a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t);
}

// Fine grain over the whole picture, the same every build.
void AddGrain(QImage& image, int strength, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> noise(-strength, strength);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int n = noise(random);
      const QRgb c = line[x];
      line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255),
                     qBound(0, qBlue(c) + n, 255));
    }
  }
}

void Vignette(QPainter& p, QSize size) {
  QRadialGradient light(QPointF(size.width() / 2.0, size.height() / 2.0), size.width() * 0.7);
  light.setColorAt(0, QColor(255, 255, 255, 30));
  light.setColorAt(0.6, QColor(0, 0, 0, 0));
  light.setColorAt(1, QColor(0, 0, 0, 90));
  p.fillRect(QRect(QPoint(0, 0), size), light);
}

// What every pattern knows: the painter, the colour, the size and a unit of
// a 38th of the width, so that both window sizes show the same picture.
struct Cloth {
  QPainter& p;
  QColor base;
  double w, h, unit;
};

QPainterPath Lozenge(QPointF c, double rx, double ry) {
  QPainterPath d;
  d.moveTo(c.x(), c.y() - ry);
  d.lineTo(c.x() + rx, c.y());
  d.lineTo(c.x(), c.y() + ry);
  d.lineTo(c.x() - rx, c.y());
  d.closeSubpath();
  return d;
}

// Rays from a glowing middle.
void Sun(const Cloth& c) {
  const QPointF centre(c.w / 2, c.h / 2);
  const double reach = std::hypot(c.w, c.h);
  c.p.setPen(Qt::NoPen);
  c.p.setBrush(WithAlpha(c.base.lighter(150), 34));
  constexpr int rays = 32;
  for (int i = 0; i < rays; ++i) {
    const double a0 = i * 2 * Pi / rays, a1 = a0 + Pi / rays;
    QPainterPath ray;
    ray.moveTo(centre);
    ray.lineTo(centre + QPointF(std::cos(a0), std::sin(a0)) * reach);
    ray.lineTo(centre + QPointF(std::cos(a1), std::sin(a1)) * reach);
    ray.closeSubpath();
    c.p.drawPath(ray);
  }
  QRadialGradient glow(centre, c.w * 0.32);
  glow.setColorAt(0, WithAlpha(c.base.lighter(170), 150));
  glow.setColorAt(1, WithAlpha(c.base, 0));
  c.p.fillRect(QRectF(0, 0, c.w, c.h), glow);
}

// Cloudy patches and loose fibres.
void Felt(const Cloth& c) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> across(0, c.w), down(0, c.h), one(0, 1);
  for (int i = 0; i < 60; ++i) {
    const QPointF at(across(random), down(random));
    QRadialGradient patch(at, c.unit * (3 + one(random) * 6));
    patch.setColorAt(0, one(random) < 0.5 ? WithAlpha(c.base.lighter(120), 40)
                                          : WithAlpha(c.base.darker(125), 40));
    patch.setColorAt(1, WithAlpha(c.base, 0));
    c.p.fillRect(QRectF(0, 0, c.w, c.h), patch);
  }
  c.p.setPen(QPen(WithAlpha(c.base.lighter(140), 40), c.unit * 0.04));
  for (int i = 0; i < 2500; ++i) {
    const QPointF at(across(random), down(random));
    const double a = one(random) * Pi, length = c.unit * (0.2 + one(random) * 0.3);
    c.p.drawLine(at, at + QPointF(std::cos(a), std::sin(a)) * length);
  }
}

void Gradient(const Cloth& c) {
  QLinearGradient slope(0, 0, c.w, c.h);
  slope.setColorAt(0, WithAlpha(c.base.lighter(160), 200));
  slope.setColorAt(0.5, WithAlpha(c.base, 0));
  slope.setColorAt(1, WithAlpha(c.base.darker(200), 220));
  c.p.fillRect(QRectF(0, 0, c.w, c.h), slope);
}

// Plain weave in bundles: threads run across and down in turn.
void Woven(const Cloth& c) {
  const double block = c.unit * 1.3, thread = block / 3;
  const QColor light = WithAlpha(c.base.lighter(140), 75), dark = WithAlpha(c.base.darker(155), 85);
  for (int row = 0; row * block < c.h; ++row)
    for (int col = 0; col * block < c.w; ++col) {
      const bool across = (row + col) % 2 == 0;
      for (int k = 0; k < 3; ++k) {
        const QRectF strand = across ? QRectF(col * block, row * block + k * thread, block, thread)
                                     : QRectF(col * block + k * thread, row * block, thread, block);
        QLinearGradient shade(strand.topLeft(), across ? strand.bottomLeft() : strand.topRight());
        shade.setColorAt(0, light);
        shade.setColorAt(1, dark);
        c.p.fillRect(strand, shade);
      }
    }
}

// A knotted rug: borders of lozenges, a field of small flowers and a medallion.
void Carpet(const Cloth& c) {
  const QColor light = WithAlpha(c.base.lighter(150), 70), dark = WithAlpha(c.base.darker(160), 90);
  const double band = c.unit * 2.2;
  c.p.setPen(Qt::NoPen);
  c.p.setBrush(dark);
  QPainterPath border;
  border.addRect(QRectF(0, 0, c.w, c.h));
  border.addRect(QRectF(band, band, c.w - 2 * band, c.h - 2 * band));
  c.p.drawPath(border);
  c.p.setBrush(light);
  const double step = band * 0.8;
  for (double x = step / 2; x < c.w; x += step) {
    c.p.drawPath(Lozenge(QPointF(x, band / 2), step * 0.35, band * 0.3));
    c.p.drawPath(Lozenge(QPointF(x, c.h - band / 2), step * 0.35, band * 0.3));
  }
  for (double y = band + step / 2; y < c.h - band; y += step) {
    c.p.drawPath(Lozenge(QPointF(band / 2, y), band * 0.3, step * 0.35));
    c.p.drawPath(Lozenge(QPointF(c.w - band / 2, y), band * 0.3, step * 0.35));
  }
  c.p.setPen(QPen(light, c.unit * 0.15));
  c.p.setBrush(Qt::NoBrush);
  c.p.drawRect(QRectF(band * 1.25, band * 1.25, c.w - 2.5 * band, c.h - 2.5 * band));
  c.p.setPen(Qt::NoPen);
  c.p.setBrush(WithAlpha(c.base.lighter(130), 45));
  for (double y = band * 2; y < c.h - band * 1.5; y += c.unit * 2)
    for (double x = band * 2; x < c.w - band * 1.5; x += c.unit * 2)
      c.p.drawPath(Lozenge(QPointF(x, y), c.unit * 0.35, c.unit * 0.35));
  const QPointF centre(c.w / 2, c.h / 2);
  for (int ring = 0; ring < 4; ++ring) {
    c.p.setBrush(ring % 2 ? dark : light);
    const double scale = 1.0 - ring * 0.22;
    c.p.drawPath(Lozenge(centre, c.w * 0.22 * scale, c.h * 0.3 * scale));
  }
}

// Planks of wood: grain lines that swerve round knots, seams between boards.
void Wood(const Cloth& c) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> one(0, 1);
  const double plank = c.unit * 4.6;
  for (int board = 0; board * plank < c.h; ++board) {
    const double top = board * plank;
    c.p.fillRect(QRectF(0, top, c.w, plank),
                 WithAlpha(one(random) < 0.5 ? c.base.lighter(112) : c.base.darker(112), 90));
    const double knotX = c.w * (0.15 + one(random) * 0.7),
                 knotY = top + plank * (0.3 + one(random) * 0.4);
    const double phase = one(random) * 6;
    for (int line = 1; line < 12; ++line) {
      const double y0 = top + line * plank / 12;
      QPainterPath grain;
      for (double x = 0; x <= c.w + c.unit; x += c.unit * 0.5) {
        const double swerve = std::exp(-std::pow((x - knotX) / (c.unit * 2.5), 2)) *
                              (y0 < knotY ? -1 : 1) * c.unit * 1.2 *
                              std::exp(-std::abs(y0 - knotY) / (plank * 0.3));
        const double y =
            y0 + std::sin(x / (c.unit * 7) + phase + line * 0.4) * c.unit * 0.25 + swerve;
        x == 0 ? grain.moveTo(x, y) : grain.lineTo(x, y);
      }
      c.p.setPen(QPen(WithAlpha(line % 3 ? c.base.darker(150) : c.base.lighter(140), 70),
                      c.unit * (line % 3 ? 0.06 : 0.1)));
      c.p.drawPath(grain);
    }
    c.p.setBrush(Qt::NoBrush);
    for (int ring = 1; ring <= 3; ++ring) {
      c.p.setPen(QPen(WithAlpha(c.base.darker(170), 110), c.unit * 0.07));
      c.p.drawEllipse(QPointF(knotX, knotY), c.unit * 0.35 * ring, c.unit * 0.18 * ring);
    }
    c.p.setPen(QPen(WithAlpha(c.base.darker(220), 170), c.unit * 0.12));
    c.p.drawLine(QPointF(0, top), QPointF(c.w, top));
    const double seam = c.w * (board % 2 ? 0.3 : 0.72);
    c.p.drawLine(QPointF(seam, top), QPointF(seam, top + plank));
  }
}

// Felt with a padded rail round it and a printed gold line with the suits.
void Casino(const Cloth& c) {
  Felt(c);
  const double rail = c.unit * 1.5;
  QPainterPath edge;
  edge.addRect(QRectF(0, 0, c.w, c.h));
  edge.addRoundedRect(QRectF(rail, rail, c.w - 2 * rail, c.h - 2 * rail), rail * 2, rail * 2);
  const QColor leather = Mix(c.base, QColor(70, 40, 20), 0.7);
  c.p.fillPath(edge, leather);
  c.p.setBrush(Qt::NoBrush);
  c.p.setPen(QPen(leather.lighter(150), c.unit * 0.12));
  c.p.drawRoundedRect(QRectF(rail * 0.5, rail * 0.5, c.w - rail, c.h - rail), rail * 2.5,
                      rail * 2.5);
  const QColor gold(226, 190, 90, 150);
  for (double inset : {rail * 1.9, rail * 2.2}) {
    c.p.setPen(QPen(gold, c.unit * (inset < rail * 2 ? 0.12 : 0.05)));
    c.p.drawRoundedRect(QRectF(inset, inset, c.w - 2 * inset, c.h - 2 * inset), rail * 1.6,
                        rail * 1.6);
  }
  const double pip = c.unit * 1.1;
  const std::array<QPointF, 4> spots{
      QPointF(c.w / 2, rail * 3.2), QPointF(c.w - rail * 3.2, c.h / 2),
      QPointF(c.w / 2, c.h - rail * 3.2), QPointF(rail * 3.2, c.h / 2)};
  for (int suit = 1; suit <= 4; ++suit) {
    const QPointF at = spots[suit - 1];
    DrawPip(c.p, QRectF(at.x() - pip / 2, at.y() - pip / 2, pip, pip), suit, SuitShapes::French,
            gold);
  }
}

// Argyle: large lozenges in two shades crossed by fine lines.
void Argyle(const Cloth& c) {
  const double rx = c.unit * 2, ry = c.unit * 3;
  c.p.setPen(Qt::NoPen);
  c.p.setBrush(WithAlpha(c.base.darker(140), 80));
  for (int row = 0; row * ry < c.h + ry; ++row)
    for (int col = 0; col * rx * 2 < c.w + rx * 2; ++col)
      if (row % 2 == 0) c.p.drawPath(Lozenge(QPointF(col * rx * 2, row * ry), rx, ry));
  c.p.setBrush(WithAlpha(c.base.lighter(125), 50));
  for (int row = 1; row * ry < c.h + ry; row += 2)
    for (int col = 0; col * rx * 2 < c.w + rx * 2; ++col)
      c.p.drawPath(Lozenge(QPointF(col * rx * 2 + rx, row * ry), rx, ry));
  c.p.setPen(QPen(WithAlpha(c.base.lighter(170), 80), c.unit * 0.06, Qt::DashLine));
  for (double d = -c.h * rx / ry; d < c.w + c.h; d += rx * 2) {
    c.p.drawLine(QPointF(d + rx, 0), QPointF(d + rx + c.h * rx / ry, c.h));
    c.p.drawLine(QPointF(d + rx, 0), QPointF(d + rx - c.h * rx / ry, c.h));
  }
}

// Watered silk: a soft sheen across flowing moiré lines.
void Silk(const Cloth& c) {
  c.p.setBrush(Qt::NoBrush);
  for (double y = -c.h * 0.2; y < c.h * 1.2; y += c.unit * 0.22) {
    QPainterPath wave;
    for (double x = 0; x <= c.w + c.unit; x += c.unit / 2) {
      const double swell = std::sin(x / (c.unit * 5) + y / (c.unit * 7)) * c.unit * 0.8 +
                           std::sin(x / (c.unit * 13) - y / (c.unit * 4)) * c.unit * 0.5;
      x == 0 ? wave.moveTo(x, y + swell) : wave.lineTo(x, y + swell);
    }
    c.p.setPen(QPen(WithAlpha(c.base.lighter(150), 28), c.unit * 0.07));
    c.p.drawPath(wave);
  }
  QLinearGradient sheen(0, 0, c.w, c.h * 0.6);
  sheen.setSpread(QGradient::ReflectSpread);
  sheen.setFinalStop(c.w * 0.3, c.h * 0.25);
  sheen.setColorAt(0, WithAlpha(c.base.lighter(170), 0));
  sheen.setColorAt(0.5, WithAlpha(c.base.lighter(170), 70));
  sheen.setColorAt(1, WithAlpha(c.base.darker(150), 40));
  c.p.fillRect(QRectF(0, 0, c.w, c.h), sheen);
}

// Damask: an ogee lattice of crossing curves with a lily in every cell.
void Ornament(const Cloth& c) {
  const double across = c.unit * 5, down = c.unit * 7;
  const QColor light = WithAlpha(c.base.lighter(145), 70);
  c.p.setPen(QPen(light, c.unit * 0.12));
  c.p.setBrush(Qt::NoBrush);
  for (double x0 = 0; x0 < c.w + across; x0 += across)
    for (const double side : {1.0, -1.0}) {
      QPainterPath curve;
      for (double y = 0; y <= c.h + c.unit; y += c.unit * 0.25) {
        const QPointF at(x0 + side * across / 2 * std::sin(y * Pi / down), y);
        y == 0 ? curve.moveTo(at) : curve.lineTo(at);
      }
      c.p.drawPath(curve);
    }
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(100);
  QPainterPath lily;
  lily.addText(0, 0, font, QStringLiteral("\u269C"));
  const QRectF bounds = lily.boundingRect();
  const double scale = down * 0.45 / bounds.height();
  for (int row = 0; row * down < c.h + down; ++row)
    for (double x = (row % 2 ? 0 : across / 2); x < c.w + across; x += across) {
      c.p.save();
      c.p.translate(x, row * down + down / 2);
      c.p.scale(scale, scale);
      c.p.translate(-bounds.center());
      c.p.fillPath(lily, light);
      c.p.restore();
    }
}

using PatternDrawer = void (*)(const Cloth&);

// Patterns 1..10 in the order of their names: Sun, Felt, Gradient, Cloth,
// Carpet, Tree, Casino, Pattern, Silk, Ornament.
constexpr std::array<PatternDrawer, 10> patterns{Sun,  Felt,   Gradient, Woven, Carpet,
                                                 Wood, Casino, Argyle,   Silk,  Ornament};

// Grain per pattern: felts are rough, gradients and silk smooth.
constexpr std::array<int, 10> grains{4, 9, 3, 4, 5, 5, 8, 4, 2, 4};

}  // namespace

QImage DrawTableCloth(int pattern, int colour, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  // Wood keeps a little of its own brown under any colour.
  const QColor base =
      pattern == 6 ? Mix(BaseColour(colour), QColor(120, 75, 40), 0.3) : BaseColour(colour);
  image.fill(base);
  AddGrain(image, grains.at(pattern - 1), static_cast<unsigned>(pattern * 31 + colour));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  patterns.at(pattern -
              1)(Cloth{p, base, double(size.width()), double(size.height()), size.width() / 38.0});
  Vignette(p, size);
  return image;
}

}  // namespace vantor::art
