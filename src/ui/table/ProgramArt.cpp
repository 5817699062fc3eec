#include "ProgramArt.h"

#include <QFile>
#include <QPainter>

#include "WindowScale.h"

namespace vantor {

QImage ProgramPicture(const QString& name) {
  QImage image(":/pictures/" + name);
  if (image.isNull()) return image;
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QByteArray ProgramData(const QString& name) {
  QFile file(":/pictures/" + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QImage TableBackground(QSize client, bool smallWindow) {
  QImage background(client, QImage::Format_ARGB32_Premultiplied);
  background.fill(QColor(0, 128, 0));
  const QImage cloth = ProgramPicture(smallWindow ? "FonG" : "FonGB");
  if (!cloth.isNull()) {
    QPainter painter(&background);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(background.rect(), cloth);
  }
  return background;
}

QSize CardSizeFor(double s) {
  if (s < 1.3) return QSize(71, 96);
  if (s < 2.0) return QSize(WindowScale::Round(71 * s), WindowScale::Round(96 * s));
  return QSize(146, 198);
}

void DrawCard(QPainter& painter, int x, int y, CardCode card, bool faceUp, QSize cardSize) {
  if (card.IsEmpty()) return;
  // Plain cards until the deck pictures are in.
  const QRect box(x, y, cardSize.width() - 1, cardSize.height() - 1);
  painter.setPen(Qt::black);
  painter.setBrush(faceUp ? QColor(Qt::white) : QColor(40, 60, 150));
  painter.drawRoundedRect(box, 4, 4);
  if (!faceUp) return;
  const std::string ascii = ToAscii(card);
  static const QString suits[] = {"\u2665", "\u2666", "\u2663", "\u2660"};
  const int suit = SuitIndexOf(card.Suit);
  const bool red = suit == 1 || suit == 2;
  painter.setPen(red ? Qt::red : Qt::black);
  QFont font("DejaVu Sans");
  font.setPixelSize(cardSize.height() / 6);
  font.setBold(true);
  painter.setFont(font);
  const QString rank = ascii[0] == 'T' ? "10" : QString(QChar(ascii[0]));
  painter.drawText(box.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, rank + "\n" + suits[suit - 1]);
}

}  // namespace vantor
