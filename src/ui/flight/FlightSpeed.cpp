#include "FlightSpeed.h"

#include <array>

namespace vantor {

int PreviewInterval(int speed) {
  static constexpr std::array<int, FastestFlightSpeed> Intervals = {110, 95, 80, 65, 40, 25};
  if (speed < SlowestFlightSpeed || speed > FastestFlightSpeed) speed = DefaultFlightSpeed;
  return Intervals[speed - 1];
}

int FlightPacer::PauseAfterStep(int speed) {
  switch (speed) {
    case 1: return 2;
    case 2: return 1;
    case 3:
    case 4: {
      const int period = speed == 3 ? 2 : 3;
      counter_ = (counter_ + 1) % period;
      return counter_ == 0 ? 1 : 0;
    }
    default: return 0;
  }
}

}  // namespace vantor
