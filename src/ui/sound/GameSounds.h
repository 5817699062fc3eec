#pragma once

#include <string_view>

#include "GameSound.h"

namespace vantor {

// The built-in effect that sounds a game event ("WHodsDo" for a card).
std::string_view GameSoundName(GameSound sound);

}  // namespace vantor
