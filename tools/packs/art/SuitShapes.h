#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace vantor::art {

// How the four suits look: the French symbols in one of their cuts, or the
// symbols of other national packs standing in for them (hearts, diamonds,
// clubs, spades order).
enum class SuitShapes { French, FrenchRounded, FrenchGeometric, FrenchSlender, German, Spanish };

// Suit 1..4: hearts, diamonds, clubs, spades. The outline of one pip in a
// 100 x 100 box, point upwards.
QPainterPath SuitPath(int suit, SuitShapes shapes);

// Draws a pip filled with its colour into box, upright or upside down.
void DrawPip(QPainter& painter, const QRectF& box, int suit, SuitShapes shapes,
             const QColor& colour, bool upsideDown = false);

}  // namespace vantor::art
