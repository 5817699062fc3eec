#pragma once

#include <QColor>

#include "FaceStyle.h"

class QPainter;

namespace vantor::art {

// The four ways to draw a court figure's upper half, each inside a box 100
// units wide and height units high with the figure's waist at the bottom
// edge. rank 10 jack, 11 queen, 12 king.
void DrawClassicCourt(QPainter& painter, const FaceStyle& style, int suit, int rank, double height);
void DrawFlatCourt(QPainter& painter, const FaceStyle& style, int suit, int rank, double height);
void DrawSilhouetteCourt(QPainter& painter, const FaceStyle& style, int suit, int rank,
                         double height);
void DrawGeometricCourt(QPainter& painter, const FaceStyle& style, int suit, int rank,
                        double height);

inline constexpr int Jack = 10, Queen = 11, King = 12;

// Red suits wear the first robe colour, black suits the second.
inline QColor MainRobe(const FaceStyle& style, int suit) {
  return suit <= 2 ? style.Court.RobeA : style.Court.RobeB;
}
inline QColor OtherRobe(const FaceStyle& style, int suit) {
  return suit <= 2 ? style.Court.RobeB : style.Court.RobeA;
}

}  // namespace vantor::art
