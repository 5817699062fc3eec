#pragma once

#include <string_view>
#include <vector>

namespace vantor::music {

// How the band plays under the tune.
enum class Feel { Ballad, Swing, Reel, Shuffle, Pentatonic, Tango };

// One 4/4 bar: its chord and the tune over it, notes as pitch/eighths
// ("Bb5/2", "-/2" a rest), eight eighths to the bar.
struct Bar {
  std::string_view Chord;
  std::string_view Tune;
};

// A track of the online music player, composed here.
struct Piece {
  std::string_view File;  // its playlist line: "band~title.mp3", blanks as "_"
  int BeatsPerMinute;
  Feel Style;
  int Lead;  // General MIDI program of the tune
  std::vector<Bar> A, B, Ending;
  // The order of the sections: "I" two bars of A's chords without the tune,
  // "A", "B", and "Z" the ending.
  std::string_view Form;
};

const std::vector<Piece>& Pieces();

}  // namespace vantor::music
