#include "Effects.h"

namespace vantor::sounds {
namespace {

double Note(int midiNote) { return NoteFrequency(midiNote); }

Samples Finished(Samples samples, double peak) {
  Finish(samples, peak);
  return samples;
}

// A card leaving the hand and landing on the cloth: a short crack of paper
// over a soft thump, then the card sliding to rest. The brighter variant cuts
// through for the first spade.
void AddCardSnap(Samples& out, double at, bool bright, std::uint32_t seed) {
  const NoiseBurst crack{0.055, bright ? 1600.0 : 900.0, bright ? 9000.0 : 5000.0,
                         bright ? 75.0 : 90.0};
  AddNoise(out, at, crack, 1.0, seed);
  AddNoise(out, at + 0.009, {0.03, 600, 3500, 140}, 0.45, seed + 1);
  AddTone(out, at, 0.05, 190, 0.35, {{{1.0, 1.0, 60.0}}, 0.001, 0.01});
  AddNoise(out, at + 0.012, {0.09, 700, 3000, 28}, 0.12, seed + 2);
}

// Opening a window: two quick rising chimes over a breath of air.
Samples OpenWindow() {
  Samples out;
  AddNoise(out, 0, {0.12, 1500, 6000, 25}, 0.15, 11);
  AddTone(out, 0.0, 0.25, Note(79), 0.5, SoftChime());
  AddTone(out, 0.07, 0.3, Note(86), 0.45, SoftChime());
  AddRoom(out, 0.15);
  return Finished(out, 0.55);
}

// Refusal: a dull two-note bonk, falling.
Samples Wrong() {
  Samples out;
  const Timbre muted{
      {{1.0, 1.0, 9.0}, {2.0, 0.5, 14.0}, {3.0, 0.35, 20.0}, {5.0, 0.1, 30.0}}, 0.004, 0.04};
  AddTone(out, 0.0, 0.16, Note(50), 0.8, muted, Note(50) * 0.97);
  AddTone(out, 0.17, 0.24, Note(47), 0.8, muted, Note(47) * 0.96);
  AddRoom(out, 0.1);
  return Finished(out, 0.6);
}

// Something arrived: a friendly two-tone chime.
Samples Message() {
  Samples out;
  AddTone(out, 0.0, 0.6, Note(81), 0.6, SoftChime());
  AddTone(out, 0.12, 0.7, Note(88), 0.5, SoftChime());
  AddRoom(out, 0.2);
  return Finished(out, 0.6);
}

// Shuffle and deal: a riffle that speeds up and slows down, then two cards dealt.
Samples ShuffleAndDeal() {
  Samples out;
  double at = 0;
  for (std::uint32_t i = 0; i < 26; ++i) {
    const double middle = (double(i) - 13.0) / 13.0;
    const double level = 0.55 + 0.35 * ((i * 7919u) % 10u) / 10.0;
    AddNoise(out, at, {0.022, 1200, 7000, 170}, level, 100 + i);
    at += 0.014 + 0.009 * middle * middle;
  }
  AddCardSnap(out, at + 0.08, false, 300);
  AddCardSnap(out, at + 0.22, false, 310);
  AddRoom(out, 0.08);
  return Finished(out, 0.6);
}

// A bid above zero: one clear bell.
Samples BidDing() {
  Samples out;
  AddTone(out, 0.0, 0.5, Note(88), 0.8, Bell());
  AddTone(out, 0.0, 0.5, Note(76), 0.25, SoftChime());
  return Finished(out, 0.55);
}

// A bid of zero: two soft falling notes.
Samples BidZero() {
  Samples out;
  AddTone(out, 0.0, 0.18, Note(76), 0.6, SoftChime());
  AddTone(out, 0.14, 0.3, Note(72), 0.6, SoftChime());
  return Finished(out, 0.5);
}

Samples CardPlayed() {
  Samples out;
  AddCardSnap(out, 0, false, 1);
  return Finished(out, 0.55);
}

// The first spade of the hand: a brighter snap with a sparkle.
Samples FirstSpade() {
  Samples out;
  AddCardSnap(out, 0, true, 2);
  AddTone(out, 0.02, 0.2, Note(88), 0.3, SoftChime());
  AddTone(out, 0.08, 0.22, Note(95), 0.25, SoftChime());
  return Finished(out, 0.6);
}

// The player's partnership leads after a hand: a short rising fanfare.
Samples HandAhead() {
  Samples out;
  AddTone(out, 0.0, 0.14, Note(72), 0.5, Brass());
  AddTone(out, 0.1, 0.14, Note(76), 0.5, Brass());
  AddTone(out, 0.2, 0.14, Note(79), 0.5, Brass());
  for (const int note : {76, 79, 84}) AddTone(out, 0.3, 0.45, Note(note), 0.4, Brass());
  AddRoom(out, 0.2);
  return Finished(out, 0.65);
}

// The player's partnership trails after a hand: a low, falling figure.
Samples HandBehind() {
  Samples out;
  AddTone(out, 0.0, 0.25, Note(67), 0.5, Brass());
  AddTone(out, 0.25, 0.25, Note(64), 0.5, Brass());
  AddTone(out, 0.5, 0.5, Note(63), 0.5, Brass(), Note(63) * 0.985);
  AddRoom(out, 0.15);
  return Finished(out, 0.6);
}

Samples GameWon() {
  Samples out;
  const int rising[] = {67, 72, 76};
  for (int i = 0; i < 3; ++i) AddTone(out, 0.13 * i, 0.12, Note(rising[i]), 0.5, Brass());
  AddTone(out, 0.39, 0.3, Note(79), 0.5, Brass());
  AddTone(out, 0.75, 0.1, Note(76), 0.45, Brass());
  AddTone(out, 0.85, 0.1, Note(79), 0.45, Brass());
  for (const int note : {72, 76, 79, 84}) AddTone(out, 0.95, 0.9, Note(note), 0.3, Brass());
  AddTone(out, 0.95, 0.9, Note(96), 0.2, Bell());
  AddRoom(out, 0.25);
  return Finished(out, 0.7);
}

// The game lost: the slow sad slide of a trombone.
Samples GameLost() {
  Samples out;
  AddTone(out, 0.0, 0.3, Note(67), 0.5, Brass());
  AddTone(out, 0.3, 0.3, Note(66), 0.5, Brass());
  AddTone(out, 0.6, 0.3, Note(65), 0.5, Brass());
  Timbre wobbly = Brass();
  wobbly.VibratoDepth = 0.012;
  wobbly.Release = 0.3;
  AddTone(out, 0.9, 0.9, Note(64), 0.5, wobbly, Note(64) * 0.97);
  AddRoom(out, 0.15);
  return Finished(out, 0.6);
}

Samples FirstPlace() {
  Samples out;
  const int rising[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i) AddTone(out, 0.09 * i, 0.1, Note(rising[i]), 0.5, Brass());
  for (const int note : {76, 79, 84}) AddTone(out, 0.27, 1.1, Note(note), 0.35, Brass());
  const int sparkle[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i) AddTone(out, 0.5 + 0.08 * i, 0.6, Note(sparkle[i]), 0.3, Bell());
  for (const int note : {88, 91, 96}) AddTone(out, 0.9, 0.9, Note(note), 0.2, Bell());
  AddRoom(out, 0.3);
  return Finished(out, 0.7);
}

Samples GoodPlace() {
  Samples out;
  const int arpeggio[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) AddTone(out, 0.1 * i, 0.8, Note(arpeggio[i]), 0.45, Pluck());
  AddTone(out, 0.3, 0.8, Note(84), 0.3, Bell());
  AddRoom(out, 0.25);
  return Finished(out, 0.6);
}

// No place in the club list: a gentle falling "aww".
Samples NoPlace() {
  Samples out;
  Timbre soft = Brass();
  soft.Partials.resize(4);
  soft.Attack = 0.08;
  soft.Release = 0.35;
  AddTone(out, 0.0, 1.0, Note(69), 0.5, soft, Note(64));
  AddTone(out, 0.0, 1.0, Note(62), 0.25, SoftChime());
  AddRoom(out, 0.2);
  return Finished(out, 0.5);
}

// Tournament clock, plenty of time left: a dry wooden tick.
Samples ClockTick() {
  Samples out;
  AddTone(out, 0.0, 0.06, Note(84), 0.7, Wood());
  AddNoise(out, 0.0, {0.01, 2000, 8000, 400}, 0.3, 7);
  return Finished(out, 0.45);
}

// Tournament clock, seconds left: a higher tick with a short beep.
Samples ClockHurry() {
  Samples out;
  AddTone(out, 0.0, 0.05, Note(91), 0.7, Wood());
  AddTone(out, 0.0, 0.09, Note(93), 0.4, SoftChime());
  return Finished(out, 0.55);
}

}  // namespace

const std::vector<Effect>& Effects() {
  static const std::vector<Effect> effects = {
      {"WOpenFo", OpenWindow},     {"WWrongs", Wrong},      {"WToMenK", Message},
      {"WTasoKo", ShuffleAndDeal}, {"WDing_1", BidDing},    {"WPlMore", BidZero},
      {"WHodsDo", CardPlayed},     {"WSays40", FirstSpade}, {"WKoGutX", HandAhead},
      {"WKoBadX", HandBehind},     {"WKoGood", GameWon},    {"WKoBads", GameLost},
      {"WFiBest", FirstPlace},     {"WFiGood", GoodPlace},  {"WFiBads", NoPlace},
      {"STimerA", ClockTick},      {"STimerB", ClockHurry},
  };
  return effects;
}

}  // namespace vantor::sounds
