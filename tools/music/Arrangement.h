#pragma once

#include <string>

#include "Pieces.h"

namespace vantor::music {

// The piece played by its band, as a standard MIDI file.
std::string PieceMidi(const Piece& piece);

}  // namespace vantor::music
