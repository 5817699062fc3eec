#pragma once

#include <QString>

namespace vantor::pictures {

// Picture names inside the program and the packs. Faces: suit prefix, rank
// part, tag, size suffix ("Ch02", "Pi5AMedB"). Backs: day part, an optional
// "R" for the sideways variant, set tag, back suffix ("Ob01Mo", "Ob07SuRCl1U").

// suitIndex 1..4 (hearts, diamonds, clubs, spades), rank 1 (two) .. 13 (ace).
QString FaceName(int suitIndex, int rank, const QString& tag, const QString& sizeSuffix);
// back 1..10
QString BackName(int back, const QString& tag, const QString& suffix, bool rotated = false);
// pattern 1..10, colour 0..6; pattern 2 colour 0 is the built-in "FonG".
QString BackgroundName(int pattern, int colour, bool smallWindow);
QString BuiltInBackgroundName(bool smallWindow);
// Suit symbols for drawing: "Cher", "Bubi", "Kres", "Piki".
QString SuitSymbolName(int suitIndex);

// The coloured frames that mark a card: letter "b", "r", "n", "g", "y", "v",
// "a" or "o"; "" for any other letter.
QString CardMarkName(char letter, bool smallMode);
inline constexpr const char* CardMarkLetters = "brngyvao";

}  // namespace vantor::pictures
