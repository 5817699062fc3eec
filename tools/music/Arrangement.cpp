#include "Arrangement.h"

#include <sstream>
#include <stdexcept>

#include "MidiWriter.h"
#include "Notation.h"

namespace vantor::music {
namespace {

using sounds::ChordTones;
using sounds::MidiNote;
using sounds::MidiTrack;
using sounds::NoteFrom;

constexpr int Quarter = 480, BeatsPerBar = 4, BarTicks = BeatsPerBar * Quarter;
enum Channel { Lead = 0, Comp = 1, Bass = 2, Pad = 3, Drums = 9 };
constexpr int NoProgram = -1;
constexpr int Kick = 36, Snare = 38, ClosedHat = 42, PedalHat = 44, LowTom = 41, Ride = 51,
              Maracas = 70;

// The band behind each feel: General MIDI programs, and whether eighths swing.
struct Band {
  int CompProgram, BassProgram, PadProgram;
  bool Swung;
};

Band BandOf(Feel feel) {
  switch (feel) {
    case Feel::Ballad: return {0, 32, 49, false};
    case Feel::Swing: return {0, 32, NoProgram, true};
    case Feel::Reel: return {25, 33, NoProgram, false};
    case Feel::Shuffle: return {17, 33, NoProgram, true};
    case Feel::Pentatonic: return {46, 32, 49, false};
    case Feel::Tango: return {0, 32, 48, false};
  }
  return {};
}

// Where the eighth `n` of a bar starts: swung eighths fall long-short.
std::uint32_t EighthTick(int n, bool swung) {
  const int offbeat = swung ? Quarter * 2 / 3 : Quarter / 2;
  return std::uint32_t((n / 2) * Quarter + (n % 2) * offbeat);
}

// `count` notes of the chord climbing from `floor`.
std::vector<int> Voicing(const std::vector<int>& tones, int floor, int count) {
  std::vector<int> notes;
  int note = floor - 1;
  for (int i = 0; i < count; ++i) {
    note = NoteFrom(tones[std::size_t(i) % tones.size()], note + 1);
    notes.push_back(note);
  }
  return notes;
}

struct Tracks {
  MidiTrack Lead, Comp, Bass, Pad, Drums;
};

void AddTune(MidiTrack& track, std::uint32_t barStart, std::string_view tune, bool swung) {
  std::istringstream notes{std::string(tune)};
  std::string token;
  int at = 0;
  while (notes >> token) {
    const auto slash = token.find('/');
    const int length = std::stoi(token.substr(slash + 1));
    const std::string pitch = token.substr(0, slash);
    if (pitch != "-") {
      const std::uint32_t start = EighthTick(at, swung), end = EighthTick(at + length, swung);
      track.Note(barStart + start, end - start - 20, Lead, MidiNote(pitch), at == 0 ? 100 : 88);
    }
    at += length;
  }
  if (at != 2 * BeatsPerBar)
    throw std::invalid_argument("bar of wrong length: " + std::string(tune));
}

void AddDrums(MidiTrack& drums, std::uint32_t bar, Feel feel, bool swung) {
  auto hit = [&](std::uint32_t at, int sound, int velocity) {
    drums.Note(bar + at, Quarter / 4, Drums, sound, velocity);
  };
  for (int beat = 0; beat < BeatsPerBar; ++beat) {
    const std::uint32_t at = std::uint32_t(beat * Quarter);
    switch (feel) {
      case Feel::Swing:
        hit(at, Ride, beat % 2 == 0 ? 58 : 66);
        if (beat % 2 == 1) hit(at, PedalHat, 50), hit(EighthTick(beat * 2 + 1, swung), Ride, 44);
        break;
      case Feel::Reel:
        if (beat % 2 == 0) hit(at, LowTom, 74);
        hit(at, Maracas, 40), hit(EighthTick(beat * 2 + 1, swung), Maracas, 30);
        break;
      case Feel::Shuffle:
        hit(at, beat % 2 == 0 ? Kick : Snare, 80);
        hit(at, ClosedHat, 52), hit(EighthTick(beat * 2 + 1, swung), ClosedHat, 36);
        break;
      default: break;
    }
  }
}

// Bass and chords of one bar. `next` is the chord of the bar that follows,
// for a walking bass to lead into.
void AddAccompaniment(Tracks& t, std::uint32_t bar, Feel feel, const Band& band,
                      std::string_view chord, std::string_view next) {
  const std::vector<int> tones = ChordTones(chord);
  const int root = NoteFrom(tones[0], 36), fifth = NoteFrom(tones[2], root);
  auto note = [&](MidiTrack& track, int channel, int eighth, int eighths, int pitch, int velocity) {
    const std::uint32_t start = EighthTick(eighth, band.Swung);
    const std::uint32_t end = EighthTick(eighth + eighths, band.Swung);
    track.Note(bar + start, end - start - 10, channel, pitch, velocity);
  };
  if (band.PadProgram != NoProgram)
    for (const int pitch : Voicing(tones, 60, 3)) t.Pad.Note(bar, BarTicks, Pad, pitch, 44);
  switch (feel) {
    case Feel::Ballad: {
      const std::vector<int> v = Voicing(tones, 48, 5);
      const int pattern[] = {0, 1, 2, 3, 4, 3, 2, 1};
      for (int i = 0; i < 8; ++i) note(t.Comp, Comp, i, 1, v[std::size_t(pattern[i])], 58);
      note(t.Bass, Bass, 0, 8, root, 80);
      break;
    }
    case Feel::Swing: {
      const int nextRoot = NoteFrom(ChordTones(next)[0], 36);
      const int walk[] = {root, NoteFrom(tones[1], root), fifth,
                          nextRoot + (nextRoot > fifth ? -1 : 1)};
      for (int beat = 0; beat < 4; ++beat) note(t.Bass, Bass, beat * 2, 2, walk[beat], 84);
      for (const int pitch : Voicing(tones, 53, 4)) {
        note(t.Comp, Comp, 2, 1, pitch, 54);
        note(t.Comp, Comp, 6, 1, pitch, 50);
      }
      break;
    }
    case Feel::Reel:
      for (int beat = 0; beat < 4; ++beat) {
        const std::vector<int> v = Voicing(tones, 52, 4);
        for (std::size_t i = 0; i < v.size(); ++i)
          t.Comp.Note(bar + std::uint32_t(beat * Quarter) + std::uint32_t(i * 10), Quarter - 80,
                      Comp, v[i], beat % 2 == 0 ? 72 : 58);
      }
      note(t.Bass, Bass, 0, 2, root, 86);
      note(t.Bass, Bass, 4, 2, fifth, 78);
      break;
    case Feel::Shuffle: {
      const int boogie[] = {0, 4, 7, 9, 10, 9, 7, 4};
      for (int i = 0; i < 8; ++i) note(t.Bass, Bass, i, 1, root + boogie[i], i % 2 == 0 ? 86 : 70);
      for (const int pitch : Voicing(tones, 55, 4)) note(t.Comp, Comp, 0, 8, pitch, 48);
      break;
    }
    case Feel::Pentatonic: {
      const std::vector<int> v = Voicing(tones, 55, 8);
      for (int i = 0; i < 8; ++i) note(t.Comp, Comp, i, 2, v[std::size_t(i)], 52);
      note(t.Bass, Bass, 0, 8, root, 60);
      break;
    }
    case Feel::Tango: {
      const int bass[] = {root, root, fifth, root};
      for (int beat = 0; beat < 4; ++beat) {
        const int accent = beat % 2 == 0 ? 100 : 70;
        t.Bass.Note(bar + std::uint32_t(beat * Quarter), Quarter / 3, Bass, bass[beat], accent);
        for (const int pitch : Voicing(tones, 57, 3))
          t.Comp.Note(bar + std::uint32_t(beat * Quarter), Quarter / 3, Comp, pitch, accent - 20);
      }
      break;
    }
  }
}

// The last bar: every part holds the chord and lets it ring.
void AddLastChord(Tracks& t, std::uint32_t bar, const Band& band, std::string_view chord) {
  const std::vector<int> tones = ChordTones(chord);
  t.Bass.Note(bar, BarTicks * 2, Bass, NoteFrom(tones[0], 36), 84);
  for (const int pitch : Voicing(tones, 52, 4)) t.Comp.Note(bar, BarTicks * 2, Comp, pitch, 60);
  if (band.PadProgram != NoProgram)
    for (const int pitch : Voicing(tones, 60, 3)) t.Pad.Note(bar, BarTicks * 2, Pad, pitch, 44);
}

void SetUp(MidiTrack& track, const char* name, int channel, int program, int volume, int pan) {
  track.Name(name);
  if (program != NoProgram) track.Program(0, channel, program);
  track.Control(0, channel, 7, volume);
  track.Control(0, channel, 10, pan);
  track.Control(0, channel, 91, 50);  // reverb
}

}  // namespace

std::string PieceMidi(const Piece& piece) {
  const Band band = BandOf(piece.Style);
  Tracks t;
  SetUp(t.Lead, "Tune", Lead, piece.Lead, 104, 64);
  t.Lead.Tempo(0, piece.BeatsPerMinute);
  t.Lead.TimeSignature(0, BeatsPerBar);
  SetUp(t.Comp, "Chords", Comp, band.CompProgram, 80, 44);
  SetUp(t.Bass, "Bass", Bass, band.BassProgram, 98, 64);
  SetUp(t.Pad, "Strings", Pad, band.PadProgram, 60, 84);
  SetUp(t.Drums, "Drums", Drums, NoProgram, 76, 64);

  // The bars in playing order, the intro's without a tune.
  std::vector<Bar> bars;
  for (const char section : piece.Form) {
    switch (section) {
      case 'I':
        bars.push_back({piece.A[0].Chord, "-/8"}), bars.push_back({piece.A[1].Chord, "-/8"});
        break;
      case 'A': bars.insert(bars.end(), piece.A.begin(), piece.A.end()); break;
      case 'B': bars.insert(bars.end(), piece.B.begin(), piece.B.end()); break;
      case 'Z': bars.insert(bars.end(), piece.Ending.begin(), piece.Ending.end()); break;
      default: throw std::invalid_argument("unknown section in " + std::string(piece.Form));
    }
  }
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const std::uint32_t at = std::uint32_t(i * BarTicks);
    AddTune(t.Lead, at, bars[i].Tune, band.Swung);
    if (i + 1 == bars.size()) {
      AddLastChord(t, at, band, bars[i].Chord);
      break;
    }
    AddAccompaniment(t, at, piece.Style, band, bars[i].Chord, bars[i + 1].Chord);
    AddDrums(t.Drums, at, piece.Style, band.Swung);
  }
  return sounds::MidiFile({t.Lead, t.Comp, t.Bass, t.Pad, t.Drums}, Quarter);
}

}  // namespace vantor::music
