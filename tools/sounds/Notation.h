#pragma once

#include <string_view>
#include <vector>

namespace vantor::sounds {

// "Bb5" -> 82: a note name with its octave as a MIDI note number.
int MidiNote(std::string_view name);
// The pitch classes of a chord symbol, root first: "F", "Gm", "C7", "Bbm",
// "Cmaj7", "Am7", "Bdim".
std::vector<int> ChordTones(std::string_view chord);
// The lowest note of the pitch class at or above `floor`.
int NoteFrom(int pitchClass, int floor);

}  // namespace vantor::sounds
