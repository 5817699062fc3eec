#include "Drawing.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

namespace vantor::art {

QImage Blank(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void Smooth(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

void DrawPlate(QPainter& painter, const QRectF& box, const QColor& colour, double radius,
               double border) {
  QLinearGradient shine(box.topLeft(), box.bottomLeft());
  shine.setColorAt(0, colour.lighter(160));
  shine.setColorAt(0.45, colour);
  shine.setColorAt(1, colour.darker(140));
  painter.setBrush(shine);
  painter.setPen(border > 0 ? QPen(colour.darker(220), border) : Qt::NoPen);
  const double inset = border / 2;
  painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), radius, radius);
}

void DrawFittedText(QPainter& painter, const QRectF& box, const QString& text, QFont font,
                    const QColor& fill, const QColor& outline, double outlineWidth) {
  double size = font.pixelSize() > 0 ? font.pixelSize() : box.height() * 0.7;
  font.setPixelSize(qMax(4, qRound(size)));
  while (QFontMetricsF(font).horizontalAdvance(text) > box.width() && font.pixelSize() > 4)
    font.setPixelSize(font.pixelSize() - 1);
  const QFontMetricsF metrics(font);
  const double width = metrics.horizontalAdvance(text);
  const QPointF origin(box.center().x() - width / 2,
                       box.center().y() + (metrics.ascent() - metrics.descent()) / 2);
  QPainterPath path;
  path.addText(origin, font, text);
  if (outline.isValid() && outlineWidth > 0) {
    painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawPath(path);
}

}  // namespace vantor::art
