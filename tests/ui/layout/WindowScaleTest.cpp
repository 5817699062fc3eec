#include <gtest/gtest.h>

#include "TableGeometry.h"
#include "WindowScale.h"

namespace vantor {
namespace {

TEST(WindowScaleTest, RoundsHalvesToTheEvenNeighbour) {
  const struct {
    double x;
    int expected;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {0.5, 0}};
  for (const auto& c : cases) EXPECT_EQ(WindowScale::Round(c.x), c.expected) << c.x;
}

TEST(WindowScaleTest, SmallWindowKeepsBaseCoordinatesAndLargeDoublesThem) {
  const WindowScale small = ScaleOf(1, {});
  const WindowScale large = ScaleOf(5, {});
  for (const QRect base :
       {geometry::ScoreBoard1, geometry::Centre, geometry::RoundCounter, geometry::ActionButton}) {
    EXPECT_EQ(small.PlaceBox(base), base);
    EXPECT_EQ(large.PlaceBox(base),
              QRect(2 * base.x(), 2 * base.y(), 2 * base.width(), 2 * base.height()));
  }
  EXPECT_EQ(ClientSizeOf(5, {}), QSize(1520, 1000));
  EXPECT_EQ(ClientSizeOf(3, {}), QSize(990, 650));
  EXPECT_DOUBLE_EQ(ScaleOf(4, {}).S, 1.7);
}

TEST(WindowScaleTest, FullScreenMovesCentresWithTheAxesAndGrowsSizesUniformly) {
  const WindowScale scale = ScaleOf(FullScreen, QSize(1600, 900));
  EXPECT_NEAR(scale.Sx, 2.10526, 1e-5);
  EXPECT_DOUBLE_EQ(scale.Sy, 1.8);
  EXPECT_DOUBLE_EQ(scale.S, 1.8);
  EXPECT_EQ(ClientSizeOf(FullScreen, QSize(1600, 900)), QSize(1600, 900));
  // The centre box (269, 150, 222 x 200): its size grows by 1.8, its centre by sx.
  const QRect centre = scale.PlaceBox(geometry::Centre);
  EXPECT_EQ(centre.size(), QSize(400, 360));
  EXPECT_EQ(centre.x(),
            WindowScale::Round(scale.Sx * 269) + WindowScale::Round((scale.Sx - 1.8) * 222 / 2));
  EXPECT_NEAR(centre.x() + centre.width() / 2.0, scale.Sx * (269 + 111), 1.0);
  EXPECT_EQ(centre.y(), 270);
  EXPECT_EQ(scale.ScaleSize(18), 32);
}

TEST(WindowScaleTest, OffersOnlyTheSizesTheScreenCanHold) {
  const struct {
    QSize screen;
    std::vector<int> offered;
  } cases[] = {
      // clang-format off
      {{800, 600}, {1, 2}},
      {{1024, 768}, {1, 2, 3}},
      {{1280, 1024}, {1, 2, 3}},
      {{1290, 869}, {1, 2, 3}},
      {{1290, 870}, {1, 2, 3, 4}},
      {{1920, 1080}, {1, 2, 3, 4, 5}},
      // clang-format on
  };
  for (const auto& c : cases)
    EXPECT_EQ(SizesOffered(c.screen), c.offered) << c.screen.width() << "x" << c.screen.height();
}

}  // namespace
}  // namespace vantor
