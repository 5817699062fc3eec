#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

namespace vantor::art {

// The motif of a card back.
enum class BackMotif {
  Lattice,
  Frames,
  Checks,
  Rosettes,
  Waves,
  Stars,
  Tartan,
  Stripes,
  Dots,
  Scales,
  Flowers,
  Animals
};
inline constexpr int BackMotifCount = 12;

struct BackStyle {
  QColor Ground{30, 60, 150};
  QColor Ink{235, 235, 245};
  BackMotif Motif = BackMotif::Lattice;
  bool Medallion = true;  // a centre emblem with a spade
};

// small: fills the whole picture (the game draws the frame); otherwise the
// corners are rounded and transparent. rotated: the sideways variant.
QImage DrawBack(const BackStyle& style, QSize size, bool small, bool rotated = false);

// The built-in set's look for back 1..7 (one per weekday).
BackStyle BuiltInBackStyle(int back);
// Back 1..10 of set 1..12 (set 0 gives the built-in look).
BackStyle BackSetStyle(int set, int back);

}  // namespace vantor::art
