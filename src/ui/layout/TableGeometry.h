#pragma once

#include <QPoint>
#include <QRect>

#include "OneBased.h"
#include "Seat.h"

namespace vantor::geometry {

// Edges (left, top, right, bottom) in base coordinates; seats 1 left, 2 top, 3 right, 4 bottom.
struct Edges {
  int Left;
  int Top;
  int Right;
  int Bottom;
};

inline constexpr Edges HandBox[SeatCount] = {
    {10, 178, 240, 274}, {215, 8, 545, 104}, {520, 178, 750, 274}, {215, 395, 545, 491}};
inline constexpr Edges SpeechBubble[SeatCount] = {
    {45, 278, 205, 298}, {299, 108, 459, 128}, {555, 278, 715, 298}, {299, 372, 459, 392}};
// Where each seat's card lies inside the centre.
inline constexpr QPoint PlayedCard[SeatCount] = {{0, 52}, {74, 0}, {148, 52}, {74, 104}};

inline const Edges& HandBoxOf(SeatIndex seat) { return HandBox[seat - 1]; }
inline const Edges& SpeechBubbleOf(SeatIndex seat) { return SpeechBubble[seat - 1]; }
inline QPoint PlayedCardOf(SeatIndex seat) { return PlayedCard[seat - 1]; }

// Left, top, width, height in base coordinates.
inline constexpr QRect ScoreBoard1{48, 80, 155, 95};
inline constexpr QRect ScoreBoard2{48, 301, 155, 95};
inline constexpr QRect Centre{269, 150, 222, 200};
inline constexpr QRect RoundCounter{570, 10, 120, 150};
inline constexpr QRect MessageArea{570, 373, 130, 90};
inline constexpr QRect ActionButton{556, 305, 160, 30};
inline constexpr QRect ExitButton{556, 335, 160, 30};

// The card at s = 1.
inline constexpr int CardWidth = 71;
inline constexpr int CardHeight = 96;

}  // namespace vantor::geometry
