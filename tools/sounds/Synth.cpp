#include "Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vantor::sounds {
namespace {

constexpr double TwoPi = 2 * std::numbers::pi;
// Partials above this only make a tone shrill.
constexpr double HighestPartial = 12000;

std::size_t SampleAt(double seconds) {
  return static_cast<std::size_t>(std::max(0.0, seconds) * SampleRate);
}

void MakeRoom(Samples& out, double seconds) {
  const std::size_t needed = SampleAt(seconds) + 1;
  if (out.size() < needed) out.resize(needed, 0.0F);
}

// xorshift32: the same noise on every machine and standard library.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0F - 1.0F;
  }

 private:
  std::uint32_t state_;
};

// One-pole filter coefficient for a cut-off frequency.
double PoleFor(double cutoff) { return std::exp(-TwoPi * cutoff / SampleRate); }

}  // namespace

double NoteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

Timbre Bell() {
  return {
      {{1.0, 1.0, 3.0}, {2.0, 0.45, 4.5}, {2.76, 0.35, 6.0}, {5.4, 0.18, 9.0}, {8.93, 0.08, 14.0}},
      0.002,
      0.08};
}

Timbre Brass() {
  Timbre timbre;
  for (int n = 1; n <= 8; ++n)
    timbre.Partials.push_back({double(n), 1.0 / (n * 0.8 + 0.2), 0.6 * n});
  timbre.Attack = 0.035;
  timbre.Release = 0.09;
  timbre.VibratoDepth = 0.004;
  return timbre;
}

Timbre SoftChime() { return {{{1.0, 1.0, 4.0}, {2.0, 0.25, 7.0}, {3.0, 0.08, 10.0}}, 0.004, 0.06}; }

Timbre Wood() { return {{{1.0, 1.0, 38.0}, {3.93, 0.35, 70.0}, {9.2, 0.12, 120.0}}, 0.0008, 0.01}; }

Timbre Pluck() {
  return {{{1.0, 1.0, 5.0}, {2.0, 0.5, 8.0}, {3.0, 0.3, 12.0}, {4.0, 0.12, 16.0}}, 0.003, 0.05};
}

void AddTone(Samples& out, double at, double length, double frequency, double level,
             const Timbre& timbre, double endFrequency) {
  if (endFrequency <= 0) endFrequency = frequency;
  const std::size_t first = SampleAt(at);
  const std::size_t count = SampleAt(length);
  MakeRoom(out, at + length);
  std::vector<double> phases(timbre.Partials.size(), 0.0);
  const double glide = std::log(endFrequency / frequency);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = double(i) / SampleRate;
    const double progress = double(i) / double(count);
    double envelope = std::min(1.0, t / timbre.Attack);
    const double left = length - t;
    if (left < timbre.Release)
      envelope *= 0.5 - 0.5 * std::cos(std::numbers::pi * left / timbre.Release);
    const double vibrato = t > timbre.Attack * 3
                               ? timbre.VibratoDepth * std::sin(TwoPi * timbre.VibratoRate * t)
                               : 0.0;
    const double f = frequency * std::exp(glide * progress) * (1.0 + vibrato);
    double value = 0;
    for (std::size_t p = 0; p < timbre.Partials.size(); ++p) {
      const Partial& partial = timbre.Partials[p];
      const double pf = f * partial.Ratio;
      if (pf > HighestPartial) continue;
      phases[p] += TwoPi * pf / SampleRate;
      value += partial.Level * std::exp(-partial.Decay * t) * std::sin(phases[p]);
    }
    out[first + i] += static_cast<float>(level * envelope * value);
  }
}

void AddNoise(Samples& out, double at, const NoiseBurst& burst, double level, std::uint32_t seed) {
  const std::size_t first = SampleAt(at);
  const std::size_t count = SampleAt(burst.Length);
  MakeRoom(out, at + burst.Length);
  Noise noise(seed);
  const double low = PoleFor(burst.HighCut);
  const double high = PoleFor(burst.LowCut);
  double smoothed = 0;
  double lowPassed = 0;
  double slow = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = double(i) / SampleRate;
    // Two low-pass stages: one leaves too much hiss.
    smoothed = (1 - low) * noise.Next() + low * smoothed;
    lowPassed = (1 - low) * smoothed + low * lowPassed;
    slow = (1 - high) * lowPassed + high * slow;
    const double band = lowPassed - slow;
    const double attack = std::min(1.0, t / 0.0006);
    const double fade = std::min(1.0, (burst.Length - t) / 0.004);
    out[first + i] += static_cast<float>(level * attack * fade * std::exp(-burst.Decay * t) * band);
  }
}

void AddRoom(Samples& out, double wet) {
  // Four damped comb filters in parallel then two all-pass stages: a short, soft room.
  constexpr std::array<double, 4> combDelays = {0.0297, 0.0371, 0.0411, 0.0437};
  constexpr std::array<double, 2> allPassDelays = {0.005, 0.0017};
  const std::size_t tail = SampleAt(0.6);
  Samples dry = out;
  dry.resize(out.size() + tail, 0.0F);
  Samples room(dry.size(), 0.0F);
  for (const double delay : combDelays) {
    const std::size_t d = SampleAt(delay);
    std::vector<float> line(d, 0.0F);
    float damped = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
      const float delayed = line[i % d];
      damped = 0.6F * delayed + 0.4F * damped;
      line[i % d] = dry[i] + 0.62F * damped;
      room[i] += delayed * 0.25F;
    }
  }
  for (const double delay : allPassDelays) {
    const std::size_t d = SampleAt(delay);
    std::vector<float> line(d, 0.0F);
    for (std::size_t i = 0; i < room.size(); ++i) {
      const float delayed = line[i % d];
      const float input = room[i];
      line[i % d] = input + 0.5F * delayed;
      room[i] = delayed - 0.5F * input;
    }
  }
  out.resize(dry.size(), 0.0F);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = dry[i] + static_cast<float>(wet) * room[i];
}

void Finish(Samples& out, double peak) {
  float loudest = 0;
  for (const float s : out) loudest = std::max(loudest, std::abs(s));
  if (loudest == 0) return;
  // Cut where the sound has fallen below -54 dB for good, then fade out.
  const float quiet = loudest * 0.002F;
  std::size_t end = out.size();
  while (end > 0 && std::abs(out[end - 1]) < quiet) --end;
  out.resize(end);
  const std::size_t fade = std::min(out.size(), SampleAt(0.03));
  for (std::size_t i = 0; i < fade; ++i) {
    out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
  const float scale = static_cast<float>(peak) / loudest;
  for (float& s : out) s *= scale;
}

}  // namespace vantor::sounds
