#pragma once

#include <string_view>
#include <vector>

#include "Synth.h"

namespace vantor::sounds {

// One sound effect of the table under the name the game plays it by.
struct Effect {
  std::string_view Name;
  Samples (*Make)();
};

// The seventeen effects, each short, finished and normalised.
const std::vector<Effect>& Effects();

}  // namespace vantor::sounds
