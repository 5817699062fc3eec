#pragma once

#include <QString>

#include "StationList.h"

namespace vantor::radio {

inline constexpr int DefaultRadioVolume = 30;
inline constexpr int RadioVolumeStep = 10;

// What the radio remembers from one run to the next.
struct RadioState {
  Station Current;
  bool On = false;
  int Volume = DefaultRadioVolume;  // 0 to 100 in steps of ten
  int Country = 0;                  // index into the country list

  bool operator==(const RadioState&) const = default;
};

// The station a fresh radio tunes to, and the state around it.
Station DefaultStation();
RadioState DefaultRadioState();

// The state file's seven lines: station name, address, country name, logo,
// "1" when on, volume, country. Every value the radio window could not have
// produced falls back to its default, and a station with an empty text is
// replaced by the default station. Nothing when the file cannot be read.
std::optional<RadioState> ReadRadioState(const QString& path);
// Written whole or not at all; false when the file could not be written.
bool WriteRadioState(const QString& path, const RadioState& state);

}  // namespace vantor::radio
