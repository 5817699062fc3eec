#include "TableCloth.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <random>

namespace vantor::art {
namespace {

constexpr double Pi = 3.14159265358979;

QColor BaseColour(int colour) {
  static const std::array<QColor, 7> bases{
      QColor(18, 112, 52),  QColor(132, 24, 30), QColor(168, 84, 20), QColor(150, 128, 26),
      QColor(10, 112, 122), QColor(24, 44, 128), QColor(104, 32, 124)};
  return bases.at(colour);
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

void Motif(QPainter& p, int pattern, QColor base, QSize size) {
  const double unit = size.width() / 38.0;
  const QColor light = base.lighter(125), dark = base.darker(125);
  const double w = size.width(), h = size.height();
  switch (pattern) {
    case 1:  // felt: grain only
      break;
    case 2:  // woven cloth
      p.setPen(QPen(dark, unit / 10));
      for (double y = 0; y < h; y += unit / 4) p.drawLine(QPointF(0, y), QPointF(w, y));
      p.setPen(QPen(light, unit / 12));
      for (double x = 0; x < w; x += unit / 4) p.drawLine(QPointF(x, 0), QPointF(x, h));
      break;
    case 3:  // damask: rows of lily motifs
      p.setPen(Qt::NoPen);
      p.setBrush(light);
      for (int row = 0; row * unit * 3 < h + unit * 3; ++row)
        for (double x = (row % 2) * unit * 1.5; x < w + unit * 3; x += unit * 3) {
          const QPointF c(x, row * unit * 3);
          for (int i = 0; i < 4; ++i) {
            const double a = i * Pi / 2;
            p.drawEllipse(
                QPointF(c.x() + std::cos(a) * unit * 0.55, c.y() + std::sin(a) * unit * 0.55),
                unit * 0.4, unit * 0.22 + unit * 0.18 * (i % 2));
          }
          p.drawEllipse(c, unit * 0.25, unit * 0.25);
        }
      break;
    case 4:  // harlequin diamonds
      p.setPen(Qt::NoPen);
      p.setBrush(dark);
      for (int row = 0; row * unit * 1.5 < h + unit * 3; ++row)
        for (double x = (row % 2) * unit; x < w + unit * 2; x += unit * 2) {
          QPainterPath d;
          const double y = row * unit * 1.5;
          d.moveTo(x, y - unit * 1.5);
          d.lineTo(x + unit, y);
          d.lineTo(x, y + unit * 1.5);
          d.lineTo(x - unit, y);
          d.closeSubpath();
          p.drawPath(d);
        }
      break;
    case 5:  // watered silk
      p.setBrush(Qt::NoBrush);
      for (double y = -h; y < 2 * h; y += unit * 0.5) {
        QPainterPath wave;
        wave.moveTo(0, y);
        for (double x = 0; x <= w; x += unit / 2)
          wave.lineTo(x, y + std::sin(x / (unit * 6) + y / (unit * 9)) * unit * 1.5);
        p.setPen(QPen(static_cast<int>(y / (unit * 0.5)) % 2 ? light : dark, unit / 8));
        p.drawPath(wave);
      }
      break;
    case 6: {  // carpet: borders and a centre medallion
      p.setBrush(Qt::NoBrush);
      for (int i = 1; i <= 3; ++i) {
        p.setPen(QPen(i % 2 ? light : dark, unit * 0.3));
        const double inset = unit * i * 0.9;
        p.drawRect(QRectF(inset, inset, w - 2 * inset, h - 2 * inset));
      }
      p.setPen(QPen(light, unit * 0.2));
      for (int i = 0; i < 6; ++i)
        p.drawEllipse(QPointF(w / 2, h / 2), unit * (4 + i * 1.6), unit * (2.5 + i * 1.1));
      break;
    }
    case 7:  // wooden boards
      for (double y = 0; y < h; y += unit * 2.5) {
        p.setPen(QPen(dark.darker(130), unit / 8));
        p.drawLine(QPointF(0, y), QPointF(w, y));
        p.setPen(QPen(light, unit / 14));
        for (int k = 1; k < 5; ++k) {
          QPainterPath grain;
          grain.moveTo(0, y + k * unit / 2);
          for (double x = 0; x <= w; x += unit)
            grain.lineTo(x, y + k * unit / 2 + std::sin(x / (unit * (3 + k)) + y) * unit * 0.12);
          p.drawPath(grain);
        }
      }
      break;
    case 8:  // marble veins
      for (int v = 0; v < 14; ++v) {
        std::mt19937 random(static_cast<unsigned>(v * 7919 + 13));
        std::uniform_real_distribution<double> jitter(-1.0, 1.0);
        QPainterPath vein;
        double x = 0, y = h * (v + 0.5) / 14;
        vein.moveTo(x, y);
        while (x < w) {
          x += unit;
          y += jitter(random) * unit * 0.8;
          vein.lineTo(x, y);
        }
        p.setPen(QPen(v % 2 ? light : dark, unit * (0.05 + 0.04 * (v % 3))));
        p.drawPath(vein);
      }
      break;
    case 9: {  // tartan
      QColor band = light;
      band.setAlpha(70);
      QColor stripe = dark;
      stripe.setAlpha(110);
      p.setPen(Qt::NoPen);
      for (double x = 0; x < w; x += unit * 4) {
        p.fillRect(QRectF(x, 0, unit * 1.4, h), band);
        p.fillRect(QRectF(x + unit * 2.4, 0, unit * 0.25, h), stripe);
      }
      for (double y = 0; y < h; y += unit * 4) {
        p.fillRect(QRectF(0, y, w, unit * 1.4), band);
        p.fillRect(QRectF(0, y + unit * 2.4, w, unit * 0.25), stripe);
      }
      break;
    }
    default: {  // scattered suit pips
      std::mt19937 random(101);
      std::uniform_real_distribution<double> across(0, w), down(0, h), turn(0, 360);
      p.setPen(Qt::NoPen);
      p.setBrush(light);
      for (int i = 0; i < 220; ++i) {
        p.save();
        p.translate(across(random), down(random));
        p.rotate(turn(random));
        p.drawEllipse(QPointF(0, 0), unit * 0.18, unit * 0.18);
        p.drawRect(QRectF(-unit * 0.05, -unit * 0.5, unit * 0.1, unit));
        p.restore();
      }
      break;
    }
  }
}

}  // namespace

QImage DrawTableCloth(int pattern, int colour, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  const QColor base = BaseColour(colour);
  image.fill(base);
  AddGrain(image, pattern == 1 ? 10 : 5, static_cast<unsigned>(pattern * 31 + colour));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Motif(p, pattern, base, size);
  Vignette(p, size);
  return image;
}

}  // namespace vantor::art
