#include "PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace vantor {

PictureBox::PictureBox(QWidget* parent, const QImage* background)
    : QWidget(parent), background_(background) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::Place(const QRect& rect) {
  setGeometry(rect);
  if (canvas_.size() != rect.size()) {
    canvas_ = QImage(rect.size(), QImage::Format_ARGB32_Premultiplied);
  }
  RepaintFromBackground();
}

void PictureBox::RepaintFromBackground() { RestoreRect(canvas_.rect()); }

void PictureBox::RestoreRect(const QRect& rect) {
  if (canvas_.isNull()) return;
  QPainter painter(&canvas_);
  RestoreRect(painter, rect);
}

void PictureBox::RestoreRect(QPainter& painter, const QRect& rect) {
  painter.save();
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(rect, Qt::black);
  painter.drawImage(rect, *background_, rect.translated(pos()));
  painter.restore();
  update(rect);
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), canvas_, event->rect());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) { emit MouseUp(event); }

void PictureBox::mouseMoveEvent(QMouseEvent* event) { emit MouseMove(event); }

}  // namespace vantor
