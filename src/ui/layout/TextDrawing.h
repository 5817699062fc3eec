#pragma once

#include <QFont>
#include <QString>

class QPainter;

namespace vantor {

// n scaled by the percentage of the settings' font slot "decor", "serif",
// "fixed" or "conew"; any other name gives n.
int FontHeight(int n, const QString& slot);
// The slot's family at FontHeight(pixels, slot).
QFont SlotFont(const QString& slot, int pixels, bool bold = false);

// The font in which text shows in one family and fits width: the first of
// font's family and its substitutes that has every character (a family that
// lacks some mixes in another font for them, at another baseline), its pixel
// size lowered until the text fits.
QFont FittedFont(const QFont& font, const QString& text, int width);

// Text is placed by the top of its line, as the layout gives it.
void DrawCentred(QPainter& painter, const QString& text, int x0, int x1, int y);
void DrawRight(QPainter& painter, const QString& text, int x, int y);
void DrawLeft(QPainter& painter, const QString& text, int x, int y);

}  // namespace vantor
