#include "OwnCursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace vantor {
namespace {

constexpr int CursorSize = 32;
const QColor Fill(220, 20, 30);
const QColor Outline(60, 0, 0);

QImage Canvas() {
  QImage image(CursorSize, CursorSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QCursor Make(const QImage& image, int hotX, int hotY) {
  return QCursor(QPixmap::fromImage(image), hotX, hotY);
}

void Paint(QImage& image, const QPainterPath& path) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Outline, 1.2));
  painter.setBrush(Fill);
  painter.drawPath(path);
}

}  // namespace

QCursor OwnArrowCursor() {
  QImage image = Canvas();
  QPainterPath arrow;
  arrow.moveTo(1, 1);
  arrow.lineTo(1, 22);
  arrow.lineTo(6.5, 17);
  arrow.lineTo(10.5, 26);
  arrow.lineTo(14, 24.5);
  arrow.lineTo(10, 16);
  arrow.lineTo(17, 16);
  arrow.closeSubpath();
  Paint(image, arrow);
  return Make(image, 1, 1);
}

QCursor OwnHandCursor() {
  QImage image = Canvas();
  QPainterPath hand;
  hand.setFillRule(Qt::WindingFill);
  hand.addRoundedRect(QRectF(9, 1, 5, 16), 2.5, 2.5);  // the pointing finger
  hand.addRoundedRect(QRectF(6, 12, 17, 15), 4, 4);    // the palm
  for (int finger = 0; finger < 3; ++finger) {
    hand.addRoundedRect(QRectF(13.5 + finger * 3.5, 10 + finger, 4.5, 8), 2, 2);
  }
  hand.addRoundedRect(QRectF(2, 14, 7, 5), 2.5, 2.5);  // the thumb
  Paint(image, hand.simplified());
  return Make(image, 11, 1);
}

QCursor OwnWaitCursor(int frame) {
  QImage image = Canvas();
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(16, 16);
  // Eight small cards around a circle, the leading one the brightest.
  for (int k = 0; k < WaitCursorFrames; ++k) {
    const int age = (k - frame + WaitCursorFrames) % WaitCursorFrames;
    painter.save();
    painter.rotate(k * 360.0 / WaitCursorFrames);
    QColor colour = Fill;
    colour.setAlpha(255 - age * 28);
    painter.setPen(QPen(Outline, 1));
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(-2.5, -14, 5, 8), 1.2, 1.2);
    painter.restore();
  }
  // The pivot they turn round marks where the pointer acts.
  painter.setPen(QPen(Outline, 1));
  painter.setBrush(Fill);
  painter.drawEllipse(QPointF(0, 0), 2.5, 2.5);
  return Make(image, 16, 16);
}

QCursor OwnEditCursor() {
  QImage image = Canvas();
  QPainterPath beam;
  beam.setFillRule(Qt::WindingFill);
  beam.addRect(QRectF(10, 3, 12, 2.5));
  beam.addRect(QRectF(14.75, 3, 2.5, 26));
  beam.addRect(QRectF(10, 26.5, 12, 2.5));
  Paint(image, beam.simplified());
  return Make(image, 16, 16);
}

}  // namespace vantor
