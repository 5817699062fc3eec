#include <gtest/gtest.h>

#include "ResizePicture.h"

namespace vantor::pictures {
namespace {

// A 2 x 2 picture: black, white / red, transparent blue.
QImage Corners() {
  QImage picture(2, 2, QImage::Format_ARGB32);
  picture.setPixel(0, 0, qRgba(0, 0, 0, 255));
  picture.setPixel(1, 0, qRgba(255, 255, 255, 255));
  picture.setPixel(0, 1, qRgba(255, 0, 0, 255));
  picture.setPixel(1, 1, qRgba(0, 0, 255, 0));
  return picture;
}

QRgb Straight(const QImage& image, int x, int y) {
  return image.convertToFormat(QImage::Format_ARGB32).pixel(x, y);
}

TEST(ResizePicture, BlendsTheFourNeighboursOfTheMappedPoint) {
  const QImage big = ResizePicture(Corners(), 4, 4);
  ASSERT_EQ(big.size(), QSize(4, 4));
  // x maps to x * (2 - 1) / 4: columns 0, 0.25, 0.5, 0.75 of the source.
  EXPECT_EQ(Straight(big, 0, 0), qRgba(0, 0, 0, 255));
  EXPECT_EQ(Straight(big, 2, 0), qRgba(128, 128, 128, 255));
  EXPECT_EQ(Straight(big, 0, 2), qRgba(128, 0, 0, 255));
  // Centre of all four: alpha blends like a colour channel.
  const QRgb centre = Straight(big, 2, 2);
  EXPECT_EQ(qAlpha(centre), 191);
  EXPECT_NEAR(qRed(centre), 128, 1);
  EXPECT_NEAR(qBlue(centre), 128, 1);
}

TEST(ResizePicture, ShrinksByPickingTheMappedPoints) {
  QImage ramp(5, 3, QImage::Format_RGB32);
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 3; ++y) ramp.setPixel(x, y, qRgb(x * 60, 0, 0));
  const QImage small = ResizePicture(ramp, 2, 2);
  // Source x = 0 and 4 / 2 = 2.
  EXPECT_EQ(qRed(Straight(small, 0, 0)), 0);
  EXPECT_EQ(qRed(Straight(small, 1, 1)), 120);
}

TEST(ResizePicture, LeavesThinPicturesAndTargetsAlone) {
  QImage line(1, 10, QImage::Format_RGB32);
  line.fill(Qt::red);
  EXPECT_EQ(ResizePicture(line, 20, 20).size(), QSize(1, 10));
  EXPECT_EQ(ResizePicture(Corners(), 1, 30).size(), QSize(2, 2));
  EXPECT_EQ(ResizePicture(Corners(), 30, 0).size(), QSize(2, 2));
}

TEST(ResizePicture, RefusesPicturesWithoutRgbChannels) {
  for (QImage::Format format : {QImage::Format_Indexed8, QImage::Format_Grayscale8,
                                QImage::Format_Mono, QImage::Format_Alpha8}) {
    QImage picture(4, 4, format);
    EXPECT_THROW(ResizePicture(picture, 8, 8), UnsupportedPictureFormat) << format;
  }
  try {
    ResizePicture(QImage(4, 4, QImage::Format_Grayscale8), 8, 8);
  } catch (const UnsupportedPictureFormat& error) {
    EXPECT_STREQ(error.what(), "Only COLOR_RGBALPHA and COLOR_RGB formats are supported");
  }
  for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied,
                                QImage::Format_RGB888, QImage::Format_RGBA64}) {
    QImage picture(4, 4, format);
    picture.fill(Qt::green);
    EXPECT_EQ(ResizePicture(picture, 8, 6).size(), QSize(8, 6)) << format;
  }
}

}  // namespace
}  // namespace vantor::pictures
