#pragma once

#include <string_view>

namespace vantor::pictures {

// Whether the bytes are a whole binary resource file (rcc --binary
// --no-compress) whose every offset and length stays inside it. Qt trusts a registered file
// blindly, so a pack cut short by a crash or a broken download must fail here
// before it is opened; the check reads only the bytes it is given.
bool PackStructureSound(std::string_view bytes);

}  // namespace vantor::pictures
