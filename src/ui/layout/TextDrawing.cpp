#include "TextDrawing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include "Settings.h"
#include "WindowScale.h"

namespace vantor {
namespace {

// The settings' index of a font slot, -1 for any other name.
int SlotIndex(const QString& slot) {
  static const QStringList names = {"decor", "serif", "fixed", "conew"};
  return static_cast<int>(names.indexOf(slot));
}

}  // namespace

int FontHeight(int n, const QString& slot) {
  const int index = SlotIndex(slot);
  if (index < 0) return n;
  return WindowScale::Round(n * CurrentSettings().FontScales[index] / 100.0);
}

QFont SlotFont(const QString& slot, int pixels, bool bold) {
  const int index = std::max(0, SlotIndex(slot));
  QFont font(CurrentSettings().FontNames[index]);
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
