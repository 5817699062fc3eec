// Animated GIFs written frame by frame: what a viewer reads back is what was
// recorded, changed parts only, with the delay the player chose.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include "GifWriter.h"

namespace vantor {
namespace {

QImage Filled(QSize size, QColor colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

QImage WithBox(QImage image, const QRect& box, QColor colour) {
  QPainter(&image).fillRect(box, colour);
  return image;
}

// Colours survive the palette to within a few steps.
void ExpectNear(QRgb actual, QColor expected, const char* where) {
  EXPECT_NEAR(qRed(actual), expected.red(), 8) << where;
  EXPECT_NEAR(qGreen(actual), expected.green(), 8) << where;
  EXPECT_NEAR(qBlue(actual), expected.blue(), 8) << where;
}

TEST(ChangedAreaTest, IsTheSmallestRectangleAroundTheChange) {
  const QImage table = Filled({40, 30}, Qt::darkGreen);
  for (const QRect& box : {QRect(0, 0, 1, 1), QRect(39, 29, 1, 1), QRect(5, 7, 10, 3),
                           QRect(0, 0, 40, 30), QRect(12, 0, 1, 30)})
    EXPECT_EQ(ChangedArea(table, WithBox(table, box, Qt::white)), box)
        << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
  EXPECT_TRUE(ChangedArea(table, table).isEmpty());
}

class GifWriterTest : public testing::Test {
 protected:
  QString Path() const { return dir.filePath("game.gif"); }
  QTemporaryDir dir;
};

TEST_F(GifWriterTest, AViewerSeesEveryFrameWholeWithItsDelay) {
  const QSize size(120, 80);
  const QImage deal = Filled(size, QColor(20, 110, 60));
  const QImage card = WithBox(deal, QRect(50, 30, 20, 28), QColor(250, 250, 245));
  const QImage trick = WithBox(card, QRect(10, 10, 8, 8), QColor(200, 20, 30));
  GifWriter writer;
  ASSERT_TRUE(writer.Open(Path(), size)) << writer.Error().toStdString();
  for (const auto& [frame, delay] :
       {std::pair{deal, 1000}, std::pair{card, 300}, std::pair{trick, 5000}})
    ASSERT_TRUE(writer.AddFrame(frame, delay));
  ASSERT_TRUE(writer.Close());

  QImageReader reader(Path(), "gif");
  EXPECT_EQ(reader.imageCount(), 3);
  EXPECT_EQ(reader.loopCount(), -1);  // over and over
  const int delays[] = {1000, 300, 5000};
  QImage frames[3];
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(reader.read(&frames[i])) << i;
    EXPECT_EQ(frames[i].size(), size);
    EXPECT_EQ(reader.nextImageDelay(), delays[i]) << i;
  }
  ExpectNear(frames[0].pixel(60, 40), QColor(20, 110, 60), "the cloth");
  ExpectNear(frames[1].pixel(60, 40), QColor(250, 250, 245), "the card");
  // The last frame holds only the red box, yet shows the card and the cloth kept from before.
  ExpectNear(frames[2].pixel(60, 40), QColor(250, 250, 245), "the card, kept");
  ExpectNear(frames[2].pixel(100, 70), QColor(20, 110, 60), "the cloth, kept");
  ExpectNear(frames[2].pixel(12, 12), QColor(200, 20, 30), "the trick");
}

TEST_F(GifWriterTest, OnlyTheChangeIsWritten) {
  const QSize size(400, 300);
  QImage noisy(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      noisy.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
  GifWriter writer;
  ASSERT_TRUE(writer.Open(Path(), size));
  ASSERT_TRUE(writer.AddFrame(noisy, 100));
  writer.Close();
  const qint64 one = QFileInfo(Path()).size();

  ASSERT_TRUE(writer.Open(Path(), size));
  ASSERT_TRUE(writer.AddFrame(noisy, 100));
  ASSERT_TRUE(writer.AddFrame(WithBox(noisy, QRect(5, 5, 4, 4), Qt::black), 100));
  writer.Close();
  // The second frame costs its palette and a few bytes, not another picture.
  EXPECT_LT(QFileInfo(Path()).size() - one, one / 20);
}

TEST_F(GifWriterTest, AFolderThatIsNotThereIsAnErrorNotACrash) {
  GifWriter writer;
  EXPECT_FALSE(writer.Open(dir.filePath("missing/game.gif"), {10, 10}));
  EXPECT_FALSE(writer.Error().isEmpty());
  EXPECT_FALSE(writer.AddFrame(Filled({10, 10}, Qt::red), 100));
  EXPECT_TRUE(writer.Close());
}

}  // namespace
}  // namespace vantor
