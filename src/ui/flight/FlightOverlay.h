#pragma once

#include <QWidget>

#include "FlightScreen.h"

namespace vantor {

// Shows a flight over a window: a child covering the client area that, while
// a motion runs, paints the motion's frame instead of the window's controls.
// Each step repaints only its rectangle, at once, since no event loop runs
// until the motion is over.
class FlightOverlay : public QWidget, public FlightScreen {
  Q_OBJECT

 public:
  explicit FlightOverlay(QWidget* window);

  QImage Grab() override;
  void Begin(const QImage& work) override;
  void Show(const QRect& rect) override;
  void End() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage* work_ = nullptr;
};

}  // namespace vantor
