#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace vantor::art {

// The pattern that covers a card back.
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
  Birds,
  Quatrefoils,
  FleursDeLis,
  Carpet,
  Crosses,
  Harlequin,
  Paws,
  MapGrid,
  Embroidery
};

// What stands in the middle of a back.
enum class BackEmblem {
  None,
  Spade,    // a spade in a double oval
  Picture,  // the picture on a light plate in an oval
  Shield    // the picture on a heraldic shield
};

// How a heraldic shield's field is divided between its two colours.
enum class ShieldDivision { Plain, PerPale, PerFess, PerBend, Quarterly, Chevron, Saltire };

struct BackStyle {
  QColor Ground{30, 60, 150};
  QColor Ink{235, 235, 245};
  BackMotif Motif = BackMotif::Lattice;
  BackEmblem Emblem = BackEmblem::Spade;
  // An emoji, or a DejaVu glyph when PictureInk is valid.
  QString Picture;
  QColor PictureInk;
  // The plate behind the picture; on a shield, the first of its two colours.
  QColor Plate{250, 246, 232};
  QColor ShieldColour;
  ShieldDivision Division = ShieldDivision::Plain;
};

// small: fills the whole picture (the game draws the frame); otherwise the
// corners are rounded and transparent. rotated: the sideways variant.
QImage DrawBack(const BackStyle& style, QSize size, bool small, bool rotated = false);

// The motif over the whole field of a back.
void DrawBackMotif(QPainter& painter, const BackStyle& style, QRectF field);

// The built-in set's look for back 1..7 (one per weekday).
BackStyle BuiltInBackStyle(int back);
// Back 1..10 of set 1..12 (set 0 gives the built-in look).
BackStyle BackSetStyle(int set, int back);

}  // namespace vantor::art
