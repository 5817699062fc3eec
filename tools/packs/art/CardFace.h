#pragma once

#include <QImage>
#include <QSize>

#include "FaceStyle.h"

class QPainter;

namespace vantor::art {

// One card face: suit 1..4 (hearts, diamonds, clubs, spades), rank 1 (two)
// .. 13 (ace). A small picture fills the whole rectangle (the game draws the
// frame around it); a big one has rounded, transparent corners and an edge.
QImage DrawFace(const FaceStyle& style, int suit, int rank, QSize size, bool small);

// The court figure's upper half inside a box 100 units wide and height units
// high (the figure's waist at the bottom edge). rank 10 jack, 11 queen, 12 king.
void DrawCourtHalf(QPainter& painter, const FaceStyle& style, int suit, int rank, double height);

}  // namespace vantor::art
