#include "WaitAnimation.h"

#include <QPainter>
#include <array>

namespace vantor {
namespace {

constexpr int StepMs = 250;

struct SuitSign {
  QChar Sign;
  QColor Colour;
};

const std::array<SuitSign, 4> Signs{{{QChar(0x2660), Qt::black},
                                     {QChar(0x2665), QColor(200, 0, 0)},
                                     {QChar(0x2666), QColor(200, 0, 0)},
                                     {QChar(0x2663), Qt::black}}};

}  // namespace

WaitAnimation::WaitAnimation(QWidget* parent) : QWidget(parent) {
  setObjectName("Animate1");
  timer_.setInterval(StepMs);
  connect(&timer_, &QTimer::timeout, this, [this] {
    lit_ = (lit_ + 1) % static_cast<int>(Signs.size());
    update();
  });
  timer_.start();
}

void WaitAnimation::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const int cell = width() / static_cast<int>(Signs.size());
  QFont font("DejaVu Sans");
  font.setPixelSize(height() * 3 / 4);
  painter.setFont(font);
  for (int i = 0; i < static_cast<int>(Signs.size()); ++i) {
    QColor colour = Signs[static_cast<std::size_t>(i)].Colour;
    // Unlit signs are faint so the lit one seems to travel along the row.
    if (i != lit_) colour.setAlpha(60);
    painter.setPen(colour);
    painter.drawText(QRect(i * cell, 0, cell, height()), Qt::AlignCenter,
                     QString(Signs[static_cast<std::size_t>(i)].Sign));
  }
}

}  // namespace vantor
