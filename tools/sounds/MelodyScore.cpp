#include "MelodyScore.h"

#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "MidiWriter.h"
#include "Notation.h"

namespace vantor::sounds {
namespace {

constexpr int TicksPerQuarter = 480;
constexpr int Eighth = TicksPerQuarter / 2;
constexpr int BeatsPerBar = 3;
constexpr int BarTicks = BeatsPerBar * TicksPerQuarter;
constexpr int BeatsPerMinute = 144;

// General MIDI programs and channels of the little band.
constexpr int Accordion = 21, Clarinet = 71, NylonGuitar = 24, AcousticBass = 32, Strings = 48;
enum Channel { TuneA = 0, Guitar = 1, Bass = 2, Pad = 3, TuneB = 4, Drums = 9 };
constexpr int ClosedHiHat = 42, KickDrum = 36;

// One bar: its chord and the tune over it, notes as pitch/eighths ("Bb5/2",
// "-/6" a rest), six eighths to the bar.
struct Bar {
  std::string_view Chord;
  std::string_view Tune;
};

struct Section {
  std::vector<Bar> Bars;
  int TuneChannel;
  bool FullBand;  // strings and brushes join in
};

const std::vector<Section>& Score() {
  static const std::vector<Section> score = {
      // Two bars of accompaniment alone.
      {{{"F", "-/6"}, {"C7", "-/6"}}, TuneA, false},
      // A: the theme, climbing chord by chord.
      {{{"F", "C5/2 F5/2 A5/2"},
        {"F", "G5/4 F5/2"},
        {"Gm", "D5/2 G5/2 Bb5/2"},
        {"Gm", "A5/4 G5/2"},
        {"C7", "E5/2 G5/2 C6/2"},
        {"C7", "Bb5/4 A5/2"},
        {"F", "A5/2 G5/2 F5/2"},
        {"C7", "G5/6"},
        {"F", "C5/2 F5/2 A5/2"},
        {"F7", "C6/4 A5/2"},
        {"Bb", "D6/2 C6/2 Bb5/2"},
        {"Bbm", "Db6/4 Bb5/2"},
        {"F", "A5/4 F5/2"},
        {"C7", "E5/2 G5/2 Bb5/2"},
        {"F", "A5/6"},
        {"F", "F5/4 -/2"}},
       TuneA,
       false},
      // B: the clarinet takes over, in D minor and home again.
      {{{"Dm", "A4/2 D5/2 F5/2"},
        {"Dm", "A5/3 G5/1 F5/2"},
        {"A7", "G5/2 E5/2 C#5/2"},
        {"A7", "E5/4 A4/2"},
        {"Dm", "D5/2 F5/2 A5/2"},
        {"Gm", "Bb5/3 A5/1 G5/2"},
        {"C7", "E5/2 G5/2 Bb5/2"},
        {"F", "A5/6"},
        {"Bb", "D5/2 F5/2 Bb5/2"},
        {"Bb", "D6/3 C6/1 Bb5/2"},
        {"F", "C6/2 A5/2 F5/2"},
        {"D7", "F#5/4 A5/2"},
        {"Gm", "Bb5/2 A5/2 G5/2"},
        {"C7", "E5/2 F5/2 G5/2"},
        {"F", "A5/2 F5/2 C5/2"},
        {"C7", "E5/4 G5/2"}},
       TuneB,
       true},
      // A again, ornamented, rising to the top before it settles.
      {{{"F", "C5/2 F5/2 A5/2"},
        {"F", "G5/3 A5/1 F5/2"},
        {"Gm", "D5/2 G5/2 Bb5/2"},
        {"Gm", "A5/3 Bb5/1 G5/2"},
        {"C7", "E5/2 G5/2 C6/2"},
        {"C7", "Bb5/3 C6/1 A5/2"},
        {"F", "A5/2 G5/2 F5/2"},
        {"C7", "G5/6"},
        {"F", "C5/2 F5/2 A5/2"},
        {"F7", "C6/4 Eb6/2"},
        {"Bb", "D6/2 C6/2 Bb5/2"},
        {"Bbm", "Db6/4 Bb5/2"},
        {"F", "A5/2 C6/2 F6/2"},
        {"C7", "E6/2 C6/2 G5/2"},
        {"F", "F5/6"},
        {"F", "-/6"}},
       TuneA,
       true},
  };
  return score;
}

struct Band {
  MidiTrack Tune, Guitar, Bass, Pad, Drums;
};

void AddTune(MidiTrack& track, int channel, std::uint32_t barStart, std::string_view tune) {
  std::istringstream notes{std::string(tune)};
  std::string token;
  std::uint32_t at = barStart;
  while (notes >> token) {
    const auto slash = token.find('/');
    const std::uint32_t length = std::stoul(token.substr(slash + 1)) * Eighth;
    const std::string pitch = token.substr(0, slash);
    if (pitch != "-") {
      const int velocity = at == barStart ? 96 : 86;
      // The accordion breathes between notes; the clarinet binds them.
      const std::uint32_t sounding = channel == TuneA ? length - 30 : length;
      track.Note(at, sounding, channel, MidiNote(pitch), velocity);
    }
    at += length;
  }
  if (at != barStart + BarTicks)
    throw std::invalid_argument("bar of wrong length: " + std::string(tune));
}

// Oom-pah-pah: the bass on the first beat (root, or the fifth when the chord
// goes on from the bar before), the guitar's chord on the other two. The last
// bar rings out instead.
void AddAccompaniment(Band& band, std::uint32_t barStart, const Bar& bar, bool chordContinues,
                      bool lastBar, bool fullBand) {
  const std::vector<int> tones = ChordTones(bar.Chord);
  int bass = NoteFrom(tones[0], 41);
  if (chordContinues) bass = NoteFrom(tones[2], 36);
  if (lastBar) {
    band.Bass.Note(barStart, BarTicks * 2, Bass, bass, 90);
    for (const int tone : tones)
      band.Guitar.Note(barStart, BarTicks * 2, Guitar, NoteFrom(tone, 55), 66);
    band.Pad.Note(barStart, BarTicks * 2, Pad, NoteFrom(tones[0], 65), 50);
    return;
  }
  band.Bass.Note(barStart, TicksPerQuarter - 40, Bass, bass, 88);
  for (int beat = 1; beat < BeatsPerBar; ++beat) {
    for (const int tone : tones) {
      band.Guitar.Note(barStart + beat * TicksPerQuarter, TicksPerQuarter - 60, Guitar,
                       NoteFrom(tone, 55), beat == 1 ? 64 : 56);
    }
  }
  if (!fullBand) return;
  for (const int tone : tones) band.Pad.Note(barStart, BarTicks, Pad, NoteFrom(tone, 60), 42);
  band.Drums.Note(barStart, Eighth, Drums, KickDrum, 46);
  for (int beat = 1; beat < BeatsPerBar; ++beat) {
    band.Drums.Note(barStart + beat * TicksPerQuarter, Eighth, Drums, ClosedHiHat,
                    beat == 1 ? 34 : 26);
  }
}

void SetUpChannel(MidiTrack& track, int channel, int program, int volume, int pan) {
  track.Program(0, channel, program);
  track.Control(0, channel, 7, volume);
  track.Control(0, channel, 10, pan);
  track.Control(0, channel, 91, 48);  // reverb
}

}  // namespace

std::string MidiSong() {
  Band band;
  band.Tune.Name("Tune");
  band.Tune.Tempo(0, BeatsPerMinute);
  band.Tune.TimeSignature(0, BeatsPerBar);
  SetUpChannel(band.Tune, TuneA, Accordion, 96, 64);
  SetUpChannel(band.Tune, TuneB, Clarinet, 100, 60);
  band.Guitar.Name("Guitar");
  SetUpChannel(band.Guitar, Guitar, NylonGuitar, 84, 44);
  band.Bass.Name("Bass");
  SetUpChannel(band.Bass, Bass, AcousticBass, 100, 64);
  band.Pad.Name("Strings");
  SetUpChannel(band.Pad, Pad, Strings, 64, 84);
  band.Drums.Name("Brushes");
  band.Drums.Control(0, Drums, 7, 70);

  std::uint32_t at = 0;
  std::string_view previousChord;
  const auto& score = Score();
  for (std::size_t s = 0; s < score.size(); ++s) {
    const Section& section = score[s];
    for (std::size_t b = 0; b < section.Bars.size(); ++b) {
      const Bar& bar = section.Bars[b];
      const bool lastBar = s + 1 == score.size() && b + 1 == section.Bars.size();
      AddTune(band.Tune, section.TuneChannel, at, bar.Tune);
      AddAccompaniment(band, at, bar, bar.Chord == previousChord, lastBar, section.FullBand);
      previousChord = bar.Chord;
      at += BarTicks;
    }
  }
  return MidiFile({band.Tune, band.Guitar, band.Bass, band.Pad, band.Drums}, TicksPerQuarter);
}

}  // namespace vantor::sounds
