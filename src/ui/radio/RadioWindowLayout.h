#pragma once

#include <QRect>

#include "AuxiliaryDesign.h"

namespace vantor {

// Where the radio window's controls stand in a dialog design: the grey
// designs move everything up under their shorter headers.
struct RadioWindowLayout {
  int ClientHeight;
  QRect Header;
  QRect Switch;
  QRect Logo;
  QRect Countries;
  QRect Stations;
  QRect VolumeDown;
  QRect Volume;
  QRect VolumeUp;
  QRect Ok;
};

inline constexpr int RadioWindowWidth = 340;

RadioWindowLayout RadioLayoutFor(AuxiliaryDesign design);

}  // namespace vantor
