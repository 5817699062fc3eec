#pragma once

#include <functional>
#include <string_view>

#include "CardCode.h"

namespace vantor {

// Every sound of the table and its windows goes through here to the sound
// module. A listener sees each request first, whether sound is on or not
// (tests use it).
void PlayTableSound(std::string_view name, bool wait);

// Speaks a card's name (a right click on a card); the voice does not depend on the sound option.
void SpeakTableCard(CardCode card);

using SoundListener = std::function<void(std::string_view name, bool wait)>;
void SetSoundListener(SoundListener listener);

}  // namespace vantor
