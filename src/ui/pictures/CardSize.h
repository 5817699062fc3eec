#pragma once

#include <QString>

namespace vantor::pictures {

// Small: 71 x 96 cells holding 69 x 94 pictures inside a black frame.
// Scaled: the big pictures resampled to the card size at draw time.
// Big: the big pictures as they are.
enum class CardMode { Small, Scaled, Big };

struct CardSize {
  int Width = 71;
  int Height = 96;
  CardMode Mode = CardMode::Small;
  friend bool operator==(const CardSize&, const CardSize&) = default;
};

inline constexpr int SmallPictureWidth = 69;
inline constexpr int SmallPictureHeight = 94;
inline constexpr int BigWideWidth = 146;
inline constexpr int BigNarrowWidth = 126;
inline constexpr int BigHeight = 198;

// s is the uniform window factor.
CardSize CardSizeFor(double s, bool narrowDeck);
// "" in the small mode, "B" otherwise.
QString FaceSuffix(CardMode mode);
// "" in the small mode, else "B" for wide decks and "U" for narrow ones.
QString BackSuffix(CardMode mode, bool narrowDeck);

}  // namespace vantor::pictures
