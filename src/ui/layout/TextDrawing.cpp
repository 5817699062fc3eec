#include "TextDrawing.h"

#include <QFontMetrics>
#include <QPainter>

#include "WindowScale.h"

namespace vantor {

FontSet& CurrentFonts() {
  static FontSet fonts;
  return fonts;
}

int FontHeight(int n, const QString& slot) {
  const FontSet& fonts = CurrentFonts();
  int percent = 100;
  if (slot == "decor") percent = fonts.Decor.Percent;
  else if (slot == "serif") percent = fonts.Serif.Percent;
  else if (slot == "fixed") percent = fonts.Fixed.Percent;
  else if (slot == "conew") percent = fonts.Conew.Percent;
  return WindowScale::Round(n * percent / 100.0);
}

QFont SlotFont(const QString& slot, int pixels, bool bold) {
  const FontSet& fonts = CurrentFonts();
  QString family = fonts.Decor.Family;
  if (slot == "serif") family = fonts.Serif.Family;
  else if (slot == "fixed") family = fonts.Fixed.Family;
  else if (slot == "conew") family = fonts.Conew.Family;
  QFont font(family);
  font.setPixelSize(std::max(1, FontHeight(pixels, slot)));
  font.setBold(bold);
  return font;
}

void DrawLeft(QPainter& painter, const QString& text, int x, int y) {
  painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}

void DrawCentred(QPainter& painter, const QString& text, int x0, int x1, int y) {
  const int width = painter.fontMetrics().horizontalAdvance(text);
  DrawLeft(painter, text, x0 + (x1 - x0 - width) / 2, y);
}

void DrawRight(QPainter& painter, const QString& text, int x, int y) {
  DrawLeft(painter, text, x - painter.fontMetrics().horizontalAdvance(text), y);
}

}  // namespace vantor
