#include "Symbols.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace vantor::art {
namespace {

// The emoji font holds its pictures as bitmaps of this height.
constexpr int EmojiStrike = 109;

// The emoji drawn at its own size and cut to the pixels it covers.
QImage EmojiPicture(const QString& emoji) {
  QFont font(EmojiFamily);
  font.setPixelSize(EmojiStrike);
  const int canvasSize = EmojiStrike * 2;
  QImage canvas(canvasSize, canvasSize, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  painter.setFont(font);
  painter.drawText(QRect(0, 0, canvasSize, canvasSize), Qt::AlignCenter, emoji);
  painter.end();
  QRect covered;
  for (int y = 0; y < canvasSize; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    for (int x = 0; x < canvasSize; ++x)
      if (qAlpha(line[x]) > 8) covered |= QRect(x, y, 1, 1);
  }
  return canvas.copy(covered);
}

QRectF Fitted(const QSizeF& picture, const QRectF& box) {
  const QSizeF fitted = picture.scaled(box.size(), Qt::KeepAspectRatio);
  return QRectF(box.center().x() - fitted.width() / 2, box.center().y() - fitted.height() / 2,
                fitted.width(), fitted.height());
}

void DrawEmoji(QPainter& painter, const QRectF& box, const QString& emoji) {
  const QImage picture = EmojiPicture(emoji);
  if (picture.isNull()) return;
  const QRectF target = Fitted(picture.size(), box);
  // Shrink once to the pixels the target covers: a smooth shrink keeps small
  // pictures clear where the painter's own sampling would break them up.
  const QSize pixels = painter.transform().mapRect(target).size().toSize().expandedTo(QSize(1, 1));
  painter.drawImage(target,
                    picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void DrawGlyph(QPainter& painter, const QRectF& box, const QString& glyph, const QColor& ink) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(100);
  QPainterPath path;
  path.addText(0, 0, font, glyph);
  const QRectF bounds = path.boundingRect();
  if (bounds.isEmpty()) return;
  const QRectF target = Fitted(bounds.size(), box);
  painter.save();
  painter.translate(target.topLeft());
  painter.scale(target.width() / bounds.width(), target.height() / bounds.height());
  painter.translate(-bounds.topLeft());
  painter.fillPath(path, ink);
  painter.restore();
}

}  // namespace

bool EmojiFontInstalled() { return QFontDatabase::families().contains(EmojiFamily); }

void DrawSymbol(QPainter& painter, const QRectF& box, const QString& symbol, const QColor& ink) {
  if (ink.isValid())
    DrawGlyph(painter, box, symbol, ink);
  else
    DrawEmoji(painter, box, symbol);
}

}  // namespace vantor::art
