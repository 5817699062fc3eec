#include <QPolygonF>
#include <array>
#include <vector>

#include "Drawing.h"
#include "RadioPictures.h"

namespace vantor::art {
namespace {

// The flag's pattern, each reduced to what reads at 14 x 12 pixels.
enum class Pattern {
  Rows,         // horizontal bands, as many as colours, weighted
  Columns,      // vertical bands
  Cross,        // field and a centred cross
  NordicCross,  // field and a cross set towards the hoist
  Disc,         // field and a disc in the middle, its lower half in a third colour if any
  Hoist,        // two rows and a triangle at the hoist (third colour)
  Stars,        // stripes of the first two colours and a canton of the third
  Union,        // the crosses of the union flag
  Southern,     // a union canton on a blue field with stars
  Diamond,      // field, diamond, disc
  Corner,       // field and a star in the upper hoist
};

struct FlagDesign {
  const char* Code;
  Pattern Shape;
  std::vector<QColor> Colours;
  std::vector<int> Weights = {};  // of the bands, equal when empty
};

const QColor White(250, 250, 250), Black(20, 20, 20), Red(210, 30, 45), Blue(20, 60, 160),
    Sky(60, 160, 220), Green(20, 140, 60), Yellow(250, 205, 20), Gold(240, 190, 0);

const std::vector<FlagDesign>& Designs() {
  static const std::vector<FlagDesign> designs = {
      {"RUS", Pattern::Rows, {White, Blue, Red}},
      {"UA0", Pattern::Rows, {Blue, Yellow}},
      {"BEL", Pattern::Rows, {Red, Green}, {2, 1}},
      {"MOL", Pattern::Columns, {Blue, Yellow, Red}},
      {"EST", Pattern::Rows, {Sky, Black, White}},
      {"LAT", Pattern::Rows, {QColor(150, 30, 45), White, QColor(150, 30, 45)}, {2, 1, 2}},
      {"LIT", Pattern::Rows, {Yellow, Green, Red}},
      {"ARM", Pattern::Rows, {Red, Blue, QColor(240, 160, 0)}},
      {"GEO", Pattern::Cross, {White, Red}},
      {"AZE", Pattern::Rows, {Sky, Red, Green}},
      {"KZ0", Pattern::Disc, {Sky, Gold}},
      {"UZ0", Pattern::Rows, {Sky, White, Green}},
      {"USA", Pattern::Stars, {Red, White, Blue}},
      {"CAN", Pattern::Columns, {Red, White, White, Red}},
      {"UK0", Pattern::Union, {Blue, White, Red}},
      {"AUS", Pattern::Southern, {Blue, White, Red}},
      {"DE0", Pattern::Rows, {Black, Red, Gold}},
      {"FRA", Pattern::Columns, {Blue, White, Red}},
      {"ITA", Pattern::Columns, {Green, White, Red}},
      {"NED", Pattern::Rows, {Red, White, Blue}},
      {"SWE", Pattern::NordicCross, {QColor(0, 100, 170), Yellow}},
      {"CZ0", Pattern::Hoist, {White, Red, Blue}},
      {"ESP", Pattern::Rows, {Red, Yellow, Red}, {1, 2, 1}},
      {"BRA", Pattern::Diamond, {Green, Yellow, Blue}},
      {"IND", Pattern::Rows, {QColor(250, 150, 50), White, Green}},
      {"CHI", Pattern::Corner, {Red, Yellow}},
      {"JAP", Pattern::Disc, {White, Red}},
      {"SK0", Pattern::Disc, {White, QColor(200, 40, 60), QColor(0, 60, 140)}},
  };
  return designs;
}

void Bands(QPainter& p, const FlagDesign& flag, bool rows, const QRectF& area) {
  std::vector<int> weights = flag.Weights;
  if (weights.empty()) weights.assign(flag.Colours.size(), 1);
  int total = 0;
  for (const int weight : weights) total += weight;
  double at = 0;
  for (std::size_t i = 0; i < flag.Colours.size(); ++i) {
    const double share = (rows ? area.height() : area.width()) * weights[i] / total;
    p.setBrush(flag.Colours[i]);
    p.drawRect(rows ? QRectF(area.left(), area.top() + at, area.width(), share)
                    : QRectF(area.left() + at, area.top(), share, area.height()));
    at += share;
  }
}

void UnionCrosses(QPainter& p, const QRectF& area, const QColor& white, const QColor& red) {
  p.setPen(QPen(white, area.height() / 4));
  p.drawLine(area.topLeft(), area.bottomRight());
  p.drawLine(area.bottomLeft(), area.topRight());
  p.setPen(QPen(red, area.height() / 10));
  p.drawLine(area.topLeft(), area.bottomRight());
  p.drawLine(area.bottomLeft(), area.topRight());
  p.setPen(Qt::NoPen);
  p.setBrush(white);
  p.drawRect(QRectF(area.center().x() - area.width() / 7, area.top(), area.width() * 2 / 7,
                    area.height()));
  p.drawRect(QRectF(area.left(), area.center().y() - area.height() / 5, area.width(),
                    area.height() * 2 / 5));
  p.setBrush(red);
  p.drawRect(
      QRectF(area.center().x() - area.width() / 14, area.top(), area.width() / 7, area.height()));
  p.drawRect(
      QRectF(area.left(), area.center().y() - area.height() / 10, area.width(), area.height() / 5));
}

QImage DrawFlag(const FlagDesign& flag) {
  constexpr QSize size(14, 12);
  const QRectF all(0, 0, size.width(), size.height());
  QImage image = Blank(size);
  QPainter p(&image);
  Smooth(p);
  p.setPen(Qt::NoPen);
  const std::vector<QColor>& c = flag.Colours;
  p.setBrush(c[0]);
  p.drawRect(all);
  switch (flag.Shape) {
    case Pattern::Rows: Bands(p, flag, true, all); break;
    case Pattern::Columns: Bands(p, flag, false, all); break;
    case Pattern::Cross:
      p.setBrush(c[1]);
      p.drawRect(QRectF(5.5, 0, 3, 12));
      p.drawRect(QRectF(0, 4.5, 14, 3));
      break;
    case Pattern::NordicCross:
      p.setBrush(c[1]);
      p.drawRect(QRectF(4, 0, 2.5, 12));
      p.drawRect(QRectF(0, 4.75, 14, 2.5));
      break;
    case Pattern::Disc:
      p.setBrush(c[1]);
      p.drawEllipse(QPointF(7, 6), 3.3, 3.3);
      if (c.size() > 2) {
        p.setBrush(c[2]);
        p.drawChord(QRectF(3.7, 2.7, 6.6, 6.6), 180 * 16, 180 * 16);
      }
      break;
    case Pattern::Hoist:
      p.setBrush(c[1]);
      p.drawRect(QRectF(0, 6, 14, 6));
      p.setBrush(c[2]);
      p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(7, 6), QPointF(0, 12)}));
      break;
    case Pattern::Stars:
      for (int stripe = 0; stripe < 7; ++stripe) {
        p.setBrush(stripe % 2 == 0 ? c[0] : c[1]);
        p.drawRect(QRectF(0, stripe * 12.0 / 7, 14, 12.0 / 7));
      }
      p.setBrush(c[2]);
      p.drawRect(QRectF(0, 0, 6.5, 12.0 * 4 / 7));
      break;
    case Pattern::Union: UnionCrosses(p, all, c[1], c[2]); break;
    case Pattern::Southern:
      UnionCrosses(p, QRectF(0, 0, 7, 6), c[1], c[2]);
      p.setPen(Qt::NoPen);
      p.setBrush(c[1]);
      for (const QPointF star :
           {QPointF(3.5, 9.5), QPointF(10.5, 3), QPointF(12, 7), QPointF(10, 10)})
        p.drawEllipse(star, 0.9, 0.9);
      break;
    case Pattern::Diamond:
      p.setBrush(c[1]);
      p.drawPolygon(QPolygonF({QPointF(7, 1), QPointF(13, 6), QPointF(7, 11), QPointF(1, 6)}));
      p.setBrush(c[2]);
      p.drawEllipse(QPointF(7, 6), 2.6, 2.6);
      break;
    case Pattern::Corner:
      p.setBrush(c[1]);
      p.drawEllipse(QPointF(3.5, 3.5), 1.8, 1.8);
      break;
  }
  p.setPen(QPen(QColor(0, 0, 0, 90), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(all.adjusted(0.5, 0.5, -0.5, -0.5));
  return image;
}

}  // namespace

void AddRadioFlags(PictureList& list) {
  for (const FlagDesign& flag : Designs())
    AddPng(list, QStringLiteral("RadioFlag") + flag.Code, [flag] { return DrawFlag(flag); });
}

}  // namespace vantor::art
