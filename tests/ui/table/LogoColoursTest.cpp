/*
 * Checks LogoColour on one translucent pixel for each of its seven variants, and that variant 2
 * leaves pixels alone unless red is the largest channel.
 */
#include <gtest/gtest.h>

#include "LogoColours.h"

namespace vantor {
namespace {

TEST(LogoColoursTest, EachVariantRecoloursAsNamed) {
  // Alpha 180 comes back unchanged in every variant.
  const QRgb pixel = qRgba(200, 60, 30, 180);
  const struct {
    int variant;
    QRgb expected;
  } cases[] = {
      {1, qRgba(200, 60, 30, 180)},
      // B = round(min(30, 60) * 0.7) = 21, G = 21 + round(179 * 0.4) = 93.
      {2, qRgba(200, 93, 21, 180)},
      {3, qRgba(200, 200, 30, 180)},
      {4, qRgba(60, 200, 30, 180)},
      {5, qRgba(30, 200, 200, 180)},
      {6, qRgba(30, 60, 200, 180)},
      {7, qRgba(200, 60, 200, 180)},
  };
  for (const auto& c : cases) EXPECT_EQ(LogoColour(pixel, c.variant), c.expected) << c.variant;
}

// Red lower than green, or equal to it as in (200, 200, 30), leaves the pixel as it was.
TEST(LogoColoursTest, OrangeTouchesOnlyPixelsWhereRedLeads) {
  EXPECT_EQ(LogoColour(qRgb(60, 200, 30), 2), qRgb(60, 200, 30));
  EXPECT_EQ(LogoColour(qRgb(200, 200, 30), 2), qRgb(200, 200, 30));
}

}  // namespace
}  // namespace vantor
