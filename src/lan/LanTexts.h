#pragma once

#include <string>
#include <string_view>

#include "LanSession.h"

namespace vantor {

// The message box after another player left a game, in the current language.
std::string InterruptionText();

// The wait window's status line.
std::string_view WaitStatusText(WaitStatus status);

}  // namespace vantor
