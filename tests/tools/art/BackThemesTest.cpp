#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include "CardBack.h"
#include "CardSize.h"
#include "DeckTable.h"
#include "Symbols.h"

namespace vantor::art {
namespace {

using pictures::BackCount;
using pictures::BackSetCount;

// Share of the picture's pixels that satisfy covered.
template <typename Test>
double Share(const QImage& image, Test covered) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += covered(image.pixelColor(x, y));
  return double(count) / (image.width() * image.height());
}

QImage Symbol(const BackStyle& style) {
  QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  DrawSymbol(painter, QRectF(0, 0, 64, 64), style.Picture, style.PictureInk);
  return image;
}

bool FontHas(const QString& family, const QString& picture) {
  const QRawFont font = QRawFont::fromFont(QFont(family));
  for (const char32_t code : picture.toUcs4())
    if (code != 0xFE0F && !font.supportsCharacter(code)) return false;
  return true;
}

// A picture the font lacks would come from another font or as an empty box.
TEST(BackThemes, EveryPictureIsInItsFontAndFillsItsPlace) {
  ASSERT_TRUE(EmojiFontInstalled());
  for (int set = 1; set < BackSetCount; ++set)
    for (int back = 1; back <= BackCount(set); ++back) {
      const BackStyle style = BackSetStyle(set, back);
      if (style.Emblem == BackEmblem::None) continue;
      SCOPED_TRACE(
          QStringLiteral("set %1 back %2 %3").arg(set).arg(back).arg(style.Picture).toStdString());
      const bool glyph = style.PictureInk.isValid();
      EXPECT_TRUE(FontHas(glyph ? QStringLiteral("DejaVu Sans") : EmojiFamily, style.Picture));
      const QColor ink = style.PictureInk;
      EXPECT_GT(Share(Symbol(style),
                      [&](const QColor& c) { return glyph ? c == ink : c != QColor(Qt::white); }),
                0.15);
    }
}

TEST(BackThemes, NoTwoBacksOfASetAlike) {
  for (int set = 0; set < BackSetCount; ++set) {
    std::vector<QImage> backs;
    for (int back = 1; back <= BackCount(set); ++back) {
      const QImage drawn =
          DrawBack(BackSetStyle(set, back),
                   QSize(pictures::SmallPictureWidth, pictures::SmallPictureHeight), true);
      for (std::size_t other = 0; other < backs.size(); ++other)
        EXPECT_NE(drawn, backs[other])
            << "set " << set << ": backs " << other + 1 << " and " << back;
      backs.push_back(drawn);
    }
  }
}

}  // namespace
}  // namespace vantor::art
