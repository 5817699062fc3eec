#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace vantor::art {

// The colour emoji font the themed backs draw their pictures with.
inline const QString EmojiFamily = QStringLiteral("Noto Color Emoji");
bool EmojiFontInstalled();

// Draws one symbol as large as fits in box, centred and keeping its
// proportions: with an invalid ink an emoji in its own colours, otherwise a
// DejaVu glyph filled with ink.
void DrawSymbol(QPainter& painter, const QRectF& box, const QString& symbol,
                const QColor& ink = QColor());

}  // namespace vantor::art
