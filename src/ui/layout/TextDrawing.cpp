#include "TextDrawing.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

#include "Settings.h"
#include "WindowScale.h"

namespace vantor {
namespace {

// The settings' index of a font slot, -1 for any other name.
int SlotIndex(const QString& slot) {
  static const QStringList names = {"decor", "serif", "fixed", "conew"};
  return static_cast<int>(names.indexOf(slot));
}

bool HasEveryCharacter(const QFont& font, const QString& text) {
  const QRawFont raw = QRawFont::fromFont(font);
  if (!raw.isValid()) return false;
  for (const char32_t c : text.toUcs4()) {
    if (!QChar::isSpace(c) && !raw.supportsCharacter(c)) return false;
  }
  return true;
}

QFont OneFamilyFont(const QFont& font, const QString& text) {
  for (const QString& family : QStringList{font.family()} + QFont::substitutes(font.family())) {
    QFont candidate(font);
    candidate.setFamily(family);
    if (HasEveryCharacter(candidate, text)) return candidate;
  }
  return font;
}

// Measured as it is drawn: shaped, with the fractional advances.
double DrawnWidth(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  return line.naturalTextWidth();
}

QFont ShrunkToFit(QFont font, const QString& text, int width) {
  int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  font.setPixelSize(pixels);
  while (pixels > 1 && DrawnWidth(text, font) > width) font.setPixelSize(--pixels);
  return font;
}

}  // namespace

QFont FittedFont(const QFont& font, const QString& text, int width) {
  // Buttons ask on every paint; the font look-ups are slow beside the drawing.
  static QHash<QString, QFont> fitted;
  // The substitutes change with the language.
  const QString key = font.key() + QChar(0x1F) + QFont::substitutes(font.family()).join(',') +
                      QChar(0x1F) + text + QChar(0x1F) + QString::number(width);
  if (const auto found = fitted.constFind(key); found != fitted.cend()) return *found;
  if (fitted.size() > 512) fitted.clear();
  return fitted[key] = ShrunkToFit(OneFamilyFont(font, text), text, width);
}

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
