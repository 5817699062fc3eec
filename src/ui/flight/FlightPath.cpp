#include "FlightPath.h"

#include <cmath>
#include <cstdlib>

namespace vantor {
namespace {

// Half-way points go to the even neighbour, as everywhere in the drawing.
int Nearest(double value) { return static_cast<int>(std::nearbyint(value)); }

int Towards(int from, int to) { return from < to ? from + 1 : from - 1; }

}  // namespace

void FlightPath::Step() {
  if (Arrived()) return;
  const int dx = to_.x() - from_.x();
  const int dy = to_.y() - from_.y();
  if (std::abs(dx) >= std::abs(dy)) {
    const int x = Towards(position_.x(), to_.x());
    position_ = QPoint(x, from_.y() + Nearest(static_cast<double>(dy) * (x - from_.x()) / dx));
  } else {
    const int y = Towards(position_.y(), to_.y());
    position_ = QPoint(from_.x() + Nearest(static_cast<double>(dx) * (y - from_.y()) / dy), y);
  }
}

}  // namespace vantor
