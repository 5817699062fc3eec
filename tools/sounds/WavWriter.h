#pragma once

#include <filesystem>

#include "Synth.h"

namespace vantor::sounds {

// Writes 16-bit mono PCM at SampleRate; samples beyond -1..1 are clipped,
// which Finish() has already made impossible. False when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, const Samples& samples);

}  // namespace vantor::sounds
