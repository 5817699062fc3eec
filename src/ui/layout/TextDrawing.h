#pragma once

#include <QFont>
#include <QString>

class QPainter;

namespace vantor {

// The four font slots of the settings: "decor", "serif", "fixed", "conew",
// each a family name and a scale in percent.
struct FontSlot {
  QString Family;
  int Percent = 100;
};
struct FontSet {
  FontSlot Decor{"Comic Sans MS", 100};
  FontSlot Serif{"Comic Sans MS", 100};
  FontSlot Fixed{"FixedSys", 100};
  FontSlot Conew{"Courier New", 100};
};

FontSet& CurrentFonts();

// n scaled by the percentage of the named slot; any other name gives n.
int FontHeight(int n, const QString& slot);
// The slot's family at FontHeight(pixels, slot).
QFont SlotFont(const QString& slot, int pixels, bool bold = false);

// Text is placed by the top of its line, as the layout gives it.
void DrawCentred(QPainter& painter, const QString& text, int x0, int x1, int y);
void DrawRight(QPainter& painter, const QString& text, int x, int y);
void DrawLeft(QPainter& painter, const QString& text, int x, int y);

}  // namespace vantor
