#include "CardBack.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include "SuitShapes.h"
#include "Symbols.h"

namespace vantor::art {
namespace {

void DrawSpadeMedallion(QPainter& p, const BackStyle& style, QRectF area) {
  const double r = area.width() * 0.24;
  const QPointF c = area.center();
  p.setPen(QPen(style.Ink, qMax(1.0, area.width() / 70.0)));
  p.setBrush(style.Ground);
  p.drawEllipse(c, r, r * 1.15);
  p.drawEllipse(c, r * 0.82, r * 0.97);
  DrawPip(p, QRectF(c.x() - r * 0.55, c.y() - r * 0.6, r * 1.1, r * 1.2), 4, SuitShapes::French,
          style.Ink);
}

// The picture on a light plate in an oval, ringed in the ink colour; it
// takes most of the width so that it reads on the small cards too.
void DrawPictureMedallion(QPainter& p, const BackStyle& style, QRectF area) {
  const double rx = area.width() * 0.37, ry = qMin(rx * 1.2, area.height() * 0.3);
  const QPointF c = area.center();
  const double line = qMax(1.0, area.width() / 55.0);
  p.setPen(QPen(style.Ground.darker(160), line * 3));
  p.setBrush(style.Plate);
  p.drawEllipse(c, rx, ry);
  p.setPen(QPen(style.Ink, line * 1.4));
  p.drawEllipse(c, rx, ry);
  p.setPen(QPen(style.Ink, line * 0.6));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, rx - line * 2.2, ry - line * 2.2);
  const double side = qMin(rx, ry) * 1.45;
  DrawSymbol(p, QRectF(c.x() - side / 2, c.y() - side / 2, side, side), style.Picture,
             style.PictureInk);
}

QPainterPath ShieldPath(const QRectF& box) {
  QPainterPath shield;
  shield.moveTo(box.topLeft());
  shield.lineTo(box.topRight());
  shield.lineTo(box.right(), box.top() + box.height() * 0.45);
  shield.cubicTo(box.right(), box.top() + box.height() * 0.8, box.center().x() + box.width() * 0.2,
                 box.bottom() - box.height() * 0.08, box.center().x(), box.bottom());
  shield.cubicTo(box.center().x() - box.width() * 0.2, box.bottom() - box.height() * 0.08,
                 box.left(), box.top() + box.height() * 0.8, box.left(),
                 box.top() + box.height() * 0.45);
  shield.closeSubpath();
  return shield;
}

// The part of the shield's box that takes the second colour.
QPainterPath SecondPart(ShieldDivision division, const QRectF& box) {
  QPainterPath part;
  const QPointF c = box.center();
  switch (division) {
    case ShieldDivision::Plain: break;
    case ShieldDivision::PerPale:
      part.addRect(QRectF(c.x(), box.top(), box.width() / 2, box.height()));
      break;
    case ShieldDivision::PerFess:
      part.addRect(QRectF(box.left(), c.y(), box.width(), box.height() / 2));
      break;
    case ShieldDivision::PerBend:
      part.moveTo(box.topLeft());
      part.lineTo(box.bottomRight());
      part.lineTo(box.bottomLeft());
      part.closeSubpath();
      break;
    case ShieldDivision::Quarterly:
      part.addRect(QRectF(c.x(), box.top(), box.width() / 2, box.height() / 2));
      part.addRect(QRectF(box.left(), c.y(), box.width() / 2, box.height() / 2));
      break;
    case ShieldDivision::Chevron:
      part.moveTo(box.left(), box.bottom());
      part.lineTo(box.left(), box.top() + box.height() * 0.75);
      part.lineTo(c.x(), box.top() + box.height() * 0.3);
      part.lineTo(box.right(), box.top() + box.height() * 0.75);
      part.lineTo(box.right(), box.bottom());
      part.closeSubpath();
      break;
    case ShieldDivision::Saltire:
      part.moveTo(box.topLeft());
      part.lineTo(c);
      part.lineTo(box.topRight());
      part.closeSubpath();
      part.moveTo(box.bottomLeft());
      part.lineTo(c);
      part.lineTo(box.bottomRight());
      part.closeSubpath();
      break;
  }
  return part;
}

// A heraldic shield: two colours divided by the style's division, a gold
// edge and the picture as its charge.
void DrawShield(QPainter& p, const BackStyle& style, QRectF area) {
  const double width = area.width() * 0.72, height = qMin(width * 1.2, area.height() * 0.62);
  const QRectF box(area.center().x() - width / 2, area.center().y() - height / 2, width, height);
  const QPainterPath shield = ShieldPath(box);
  const double line = qMax(1.0, area.width() / 55.0);
  p.setPen(QPen(style.Ground.darker(170), line * 3));
  p.setBrush(style.Plate);
  p.drawPath(shield);
  p.fillPath(shield.intersected(SecondPart(style.Division, box)), style.ShieldColour);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(style.Ink, line * 1.5));
  p.drawPath(shield);
  const double side = width * 0.62;
  DrawSymbol(p,
             QRectF(box.center().x() - side / 2, box.top() + height * 0.44 - side / 2, side, side),
             style.Picture, style.PictureInk);
}

void DrawEmblem(QPainter& p, const BackStyle& style, QRectF field) {
  switch (style.Emblem) {
    case BackEmblem::None: break;
    case BackEmblem::Spade: DrawSpadeMedallion(p, style, field); break;
    case BackEmblem::Picture: DrawPictureMedallion(p, style, field); break;
    case BackEmblem::Shield: DrawShield(p, style, field); break;
  }
}

}  // namespace

QImage DrawBack(const BackStyle& style, QSize size, bool small, bool rotated) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRectF card(0, 0, size.width(), size.height());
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
  DrawBackMotif(p, style, field);
  p.restore();
  DrawEmblem(p, style, field);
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

}  // namespace vantor::art
