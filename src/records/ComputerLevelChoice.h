#pragma once

#include "ComputerPlayer.h"

namespace vantor {

// The level of the computer seats, kept in the configuration file
// ("[Game]", "ComputerLevel=Expert") rather than in the fixed lines of the
// settings file. Classic unless the file says Expert.
PlayerLevel ConfiguredComputerLevel();
// False when the file cannot be replaced (read-only, full disk); it then
// keeps the level it had.
bool StoreComputerLevel(PlayerLevel level);

}  // namespace vantor
