#include "SvgDeck.h"

#include <QPainter>
#include <QSvgRenderer>
#include <array>
#include <map>
#include <memory>

namespace vantor::art {
namespace {

// Parsing a large SVG deck takes a while and a renderer must not be shared
// between threads: each drawing thread keeps its own renderer per file.
QSvgRenderer& RendererFor(const QString& file) {
  thread_local std::map<QString, std::unique_ptr<QSvgRenderer>> renderers;
  auto& renderer = renderers[file];
  if (!renderer) renderer = std::make_unique<QSvgRenderer>(file);
  return *renderer;
}

QString ElementId(int suit, int rank) {
  static const std::array<const char*, 5> suits{"", "heart", "diamond", "club", "spade"};
  static const std::array<const char*, 4> courts{"jack", "queen", "king", "1"};
  const QString rankPart =
      rank <= 9 ? QString::number(rank + 1) : QString::fromLatin1(courts[rank - 10]);
  return rankPart + "_" + suits[suit];
}

}  // namespace

QImage DrawSvgFace(const QString& file, int suit, int rank, QSize size, bool small) {
  QSvgRenderer& renderer = RendererFor(file);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(small ? Qt::white : Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  QRectF bounds(QPointF(0, 0), QSizeF(size));
  // The small mode draws its own frame: leave the card's edge outside the picture.
  if (small) bounds.adjust(-2, -2, 2, 2);
  renderer.render(&painter, ElementId(suit, rank), bounds);
  return image;
}

}  // namespace vantor::art
