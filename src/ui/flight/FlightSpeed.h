#pragma once

namespace vantor {

// The six flight speeds: 1 the slowest, 6 the fastest.
inline constexpr int SlowestFlightSpeed = 1;
inline constexpr int FastestFlightSpeed = 6;
inline constexpr int DefaultFlightSpeed = 4;

// Frame interval of the preview in the speed dialog, in milliseconds.
int PreviewInterval(int speed);

// The pauses between drawn steps. Speeds 3 and 4 pause after every second or
// third step; their counter is shared by every flight and sweep and runs on
// from one motion to the next, so short motions do not all pause alike.
class FlightPacer {
 public:
  // Milliseconds to wait after a drawn step.
  int PauseAfterStep(int speed);

 private:
  int counter_ = 0;
};

}  // namespace vantor
