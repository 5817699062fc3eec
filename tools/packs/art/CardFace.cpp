#include "CardFace.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <vector>

#include "CourtDrawings.h"

namespace vantor::art {
namespace {

struct PipSpot {
  double x;  // 0 left column, 0.5 middle, 1 right column
  double y;  // 0 top row .. 1 bottom row
};

// Traditional pip layouts of the two to the ten.
std::vector<PipSpot> PipLayout(int pips) {
  const double third = 1.0 / 3.0;
  std::vector<PipSpot> corners{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  switch (pips) {
    case 2: return {{0.5, 0}, {0.5, 1}};
    case 3: return {{0.5, 0}, {0.5, 0.5}, {0.5, 1}};
    case 4: return corners;
    case 5: corners.push_back({0.5, 0.5}); return corners;
    case 6: return {{0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}};
    case 7: return {{0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}, {0.5, 0.25}};
    case 8: return {{0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}, {0.5, 0.25}, {0.5, 0.75}};
    case 9:
      return {{0, 0},         {1, 0}, {0, third}, {1, third}, {0, 2 * third},
              {1, 2 * third}, {0, 1}, {1, 1},     {0.5, 0.5}};
    default:
      return {{0, 0},         {1, 0}, {0, third}, {1, third},     {0, 2 * third},
              {1, 2 * third}, {0, 1}, {1, 1},     {0.5, 1.0 / 6}, {0.5, 5.0 / 6}};
  }
}

QString IndexText(const FaceStyle& style, int rank) {
  return rank <= 9 ? QString::number(rank + 1) : style.CourtLetters[rank - 10];
}

// Rank and a small pip in the top left corner; the caller turns the card for
// the opposite corner.
void DrawIndex(QPainter& painter, const FaceStyle& style, int suit, int rank, QSizeF card) {
  const QColor colour = style.SuitColours[suit];
  QFont font(style.IndexFont);
  font.setBold(true);
  font.setItalic(style.IndexItalic);
  font.setPixelSize(qMax(8, qRound(card.height() * 0.135 * style.IndexScale)));
  const QString text = IndexText(style, rank);
  const QFontMetricsF metrics(font);
  const QRectF column(card.width() * 0.015, card.height() * 0.02,
                      card.width() * 0.17 * qMin(1.15, style.IndexScale), metrics.ascent());
  const double width = metrics.horizontalAdvance(text);
  painter.save();
  painter.setFont(font);
  painter.setPen(colour);
  painter.translate(column.center().x(), column.top());
  // "10" must fit the narrow corner column: squeeze it rather than shrink it.
  if (width > column.width()) painter.scale(column.width() / width, 1.0);
  painter.drawText(QPointF(-width / 2, metrics.ascent() * 0.92), text);
  painter.restore();
  const double pip = card.width() * 0.105 * qMin(1.15, style.IndexScale);
  DrawPip(painter,
          QRectF(column.center().x() - pip / 2, column.top() + metrics.ascent() * 1.02, pip, pip),
          suit, style.Shapes, colour);
}

void DrawPips(QPainter& painter, const FaceStyle& style, int suit, int pips, QSizeF card) {
  const double size = card.width() * 0.19 * style.PipScale;
  const double left = card.width() * 0.31, right = card.width() * 0.69;
  const double top = card.height() * 0.2, bottom = card.height() * 0.8;
  for (const PipSpot& spot : PipLayout(pips)) {
    const QPointF centre(left + spot.x * (right - left), top + spot.y * (bottom - top));
    DrawPip(painter, QRectF(centre.x() - size / 2, centre.y() - size / 2, size, size), suit,
            style.Shapes, style.SuitColours[suit], spot.y > 0.5);
  }
}

void DrawAce(QPainter& painter, const FaceStyle& style, int suit, QSizeF card) {
  const double size = card.width() * (suit == 4 ? 0.56 : 0.46) * style.PipScale;
  const QPointF centre(card.width() / 2, card.height() / 2);
  const QRectF box(centre.x() - size / 2, centre.y() - size / 2, size, size);
  if (suit == 4) {
    // The ace of spades carries the pack's ornament: a ring of small pips.
    painter.save();
    painter.setPen(QPen(style.OrnamentColour, qMax(1.0, card.width() * 0.012)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, size * 0.72, size * 0.72);
    painter.restore();
  }
  DrawPip(painter, box, suit, style.Shapes, style.SuitColours[suit]);
}

void DrawCourt(QPainter& painter, const FaceStyle& style, int suit, int rank, QSizeF card) {
  const QRectF frame(card.width() * 0.19, card.height() * 0.1, card.width() * 0.62,
                     card.height() * 0.8);
  const double unit = frame.width() / 100.0;
  const double halfHeight = frame.height() / 2 / unit;
  painter.save();
  painter.setClipRect(frame);
  painter.fillRect(frame, style.Court.Backdrop);
  for (int half = 0; half < 2; ++half) {
    painter.save();
    painter.translate(frame.center());
    if (half == 1) painter.rotate(180);
    painter.translate(-frame.width() / 2, -frame.height() / 2);
    painter.scale(unit, unit);
    DrawCourtHalf(painter, style, suit, rank, halfHeight);
    const double pip = 15;
    DrawPip(painter, QRectF(4, 3, pip, pip), suit, style.Shapes, style.SuitColours[suit]);
    painter.restore();
  }
  painter.setClipping(false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(style.Court.Line, qMax(0.8, card.width() * 0.008)));
  painter.drawLine(QPointF(frame.left(), frame.center().y()),
                   QPointF(frame.right(), frame.center().y()));
  if (style.CourtInFrame) painter.drawRect(frame);
  painter.restore();
}

void DrawOrnament(QPainter& painter, const FaceStyle& style, QSizeF card) {
  painter.save();
  painter.setBrush(Qt::NoBrush);
  const double line = qMax(0.8, card.width() * 0.01);
  painter.setPen(QPen(style.OrnamentColour, line));
  if (style.Ornament == 1) {
    painter.drawRoundedRect(QRectF(card.width() * 0.185, card.height() * 0.085, card.width() * 0.63,
                                   card.height() * 0.83),
                            card.width() * 0.04, card.width() * 0.04);
  } else if (style.Ornament == 2) {
    const double r = card.width() * 0.12;
    for (const QPointF corner :
         {QPointF(card.width() - r * 0.2, r * 0.2), QPointF(r * 0.2, card.height() - r * 0.2)})
      painter.drawEllipse(corner, r, r);
  } else if (style.Ornament == 3) {
    QColor tint = style.OrnamentColour;
    tint.setAlpha(40);
    painter.setPen(QPen(tint, line));
    for (double d = -card.height(); d < card.width(); d += card.width() * 0.08)
      painter.drawLine(QPointF(d, card.height()), QPointF(d + card.height(), 0));
  }
  painter.restore();
}

}  // namespace

FaceStyle ClassicalStyle() { return FaceStyle{}; }

void DrawCourtHalf(QPainter& painter, const FaceStyle& style, int suit, int rank, double height) {
  switch (style.Drawing) {
    case CourtDrawing::Classic: DrawClassicCourt(painter, style, suit, rank, height); break;
    case CourtDrawing::Flat: DrawFlatCourt(painter, style, suit, rank, height); break;
    case CourtDrawing::Silhouette: DrawSilhouetteCourt(painter, style, suit, rank, height); break;
    case CourtDrawing::Geometric: DrawGeometricCourt(painter, style, suit, rank, height); break;
  }
}

QImage DrawFace(const FaceStyle& style, int suit, int rank, QSize size, bool small) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QSizeF card(size);
  const double radius = card.width() * 0.065;
  QPainterPath outline;
  if (small) {
    outline.addRect(QRectF(QPointF(0, 0), card));
  } else {
    outline.addRoundedRect(QRectF(0.5, 0.5, card.width() - 1, card.height() - 1), radius, radius);
  }
  painter.fillPath(outline, style.Paper);
  painter.setClipPath(outline);
  DrawOrnament(painter, style, card);
  if (rank <= 9) {
    DrawPips(painter, style, suit, rank + 1, card);
  } else if (rank <= 12) {
    DrawCourt(painter, style, suit, rank, card);
  } else {
    DrawAce(painter, style, suit, card);
  }
  for (int corner = 0; corner < 2; ++corner) {
    painter.save();
    if (corner == 1) {
      painter.translate(card.width(), card.height());
      painter.rotate(180);
    }
    DrawIndex(painter, style, suit, rank, card);
    painter.restore();
  }
  painter.setClipping(false);
  if (!small) {
    painter.setPen(QPen(style.Edge, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
  }
  return image;
}

}  // namespace vantor::art
