#include "FlightOverlay.h"

#include <QPaintEvent>
#include <QPainter>

namespace vantor {

FlightOverlay::FlightOverlay(QWidget* window) : QWidget(window) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  hide();
}

QImage FlightOverlay::Grab() {
  QWidget* window = parentWidget();
  QImage image(window->size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  window->render(&image, QPoint(), QRegion(),
                 QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return image;
}

void FlightOverlay::Begin(const QImage& work) {
  work_ = &work;
  setGeometry(parentWidget()->rect());
  raise();
  show();
}

void FlightOverlay::Show(const QRect& rect) {
  const QRect visible = rect & this->rect();
  if (!visible.isEmpty()) repaint(visible);
}

void FlightOverlay::End() {
  hide();
  work_ = nullptr;
}

void FlightOverlay::paintEvent(QPaintEvent* event) {
  if (work_ == nullptr) return;
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const QRect rect = event->rect();
  painter.drawImage(rect.topLeft(), *work_, rect);
}

}  // namespace vantor
