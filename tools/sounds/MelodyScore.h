#pragma once

#include <string>

namespace vantor::sounds {

// The menu melody "MidiSong": a little waltz in F major of our own, about a
// minute long, as a standard MIDI file for any General MIDI synthesiser.
std::string MidiSong();

}  // namespace vantor::sounds
