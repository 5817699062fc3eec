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

// Text is placed by the top of its line, as the layout gives it.
void DrawCentred(QPainter& painter, const QString& text, int x0, int x1, int y);
void DrawRight(QPainter& painter, const QString& text, int x, int y);
void DrawLeft(QPainter& painter, const QString& text, int x, int y);

}  // namespace vantor
