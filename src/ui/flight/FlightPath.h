#pragma once

#include <QPoint>

namespace vantor {

// The straight line of one moving card, walked one pixel at a time along the
// longer axis; the other coordinate follows the line, to the nearest integer.
// Every step moves the card at most one pixel on either axis, so a frame only
// has to repaint a rectangle a little larger than the card.
class FlightPath {
 public:
  FlightPath(QPoint from, QPoint to) : from_(from), to_(to), position_(from) {}

  QPoint Position() const { return position_; }
  QPoint End() const { return to_; }
  bool Arrived() const { return position_ == to_; }
  // One pixel on; nothing once arrived.
  void Step();

 private:
  QPoint from_;
  QPoint to_;
  QPoint position_;
};

}  // namespace vantor
