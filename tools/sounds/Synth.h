#pragma once

#include <cstdint>
#include <vector>

namespace vantor::sounds {

inline constexpr int SampleRate = 44100;

// Mono samples in -1..1 while being mixed; levels may exceed 1 until the
// sound is normalised.
using Samples = std::vector<float>;

double NoteFrequency(int midiNote);  // 69 = A4 = 440 Hz

// One sine component of a tone: frequency ratio to the fundamental, level,
// and how fast it dies away (1/s; 0 keeps it).
struct Partial {
  double Ratio = 1;
  double Level = 1;
  double Decay = 0;
};

// The colour of a tone: its partials, the attack and release ramps, and a
// vibrato that sets in after the attack.
struct Timbre {
  std::vector<Partial> Partials;
  double Attack = 0.005;
  double Release = 0.05;
  double VibratoDepth = 0;  // fraction of the frequency
  double VibratoRate = 5.5;
};

// Timbres the effects are made of.
Timbre Bell();
Timbre Brass();
Timbre SoftChime();
Timbre Wood();
Timbre Pluck();

// Adds a tone starting at `at` seconds, `length` seconds long, gliding from
// `frequency` to `endFrequency` (same as frequency for a steady tone).
void AddTone(Samples& out, double at, double length, double frequency, double level,
             const Timbre& timbre, double endFrequency = 0);

// Adds a burst of band-limited noise: the crack of a card or a tick. It
// starts at full level and falls by `decay` (1/s).
struct NoiseBurst {
  double Length = 0.05;
  double LowCut = 800;    // Hz
  double HighCut = 6000;  // Hz
  double Decay = 120;
};
void AddNoise(Samples& out, double at, const NoiseBurst& burst, double level, std::uint32_t seed);

// A small room around the sound, so it does not sound dry; lengthens it by its tail.
void AddRoom(Samples& out, double wet);

// Drops the inaudible tail, fades the edges and scales the loudest sample to `peak`.
void Finish(Samples& out, double peak);

}  // namespace vantor::sounds
