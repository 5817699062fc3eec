#pragma once

#include <QImage>
#include <QRect>

namespace vantor {

// Where a flight is shown: the window's client area.
class FlightScreen {
 public:
  virtual ~FlightScreen() = default;

  // The client area as the window would paint it now.
  virtual QImage Grab() = 0;
  // From now on the screen shows frames of `work`; nothing is painted yet.
  virtual void Begin(const QImage& work) = 0;
  // Puts a rectangle of the frame on the screen before returning.
  virtual void Show(const QRect& rect) = 0;
  // The window paints itself again, at its next repaint.
  virtual void End() = 0;
};

}  // namespace vantor
