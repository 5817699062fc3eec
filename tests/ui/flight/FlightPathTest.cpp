#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "FlightPath.h"

namespace vantor {
namespace {

struct Line {
  const char* Name;
  QPoint From;
  QPoint To;
};

class FlightPathLines : public ::testing::TestWithParam<Line> {};

// Every step moves one pixel along the longer axis and at most one along the
// other, never leaves the line by more than half a pixel, and ends exactly on
// the end point after as many steps as the longer distance.
TEST_P(FlightPathLines, WalksTheLinePixelByPixel) {
  const Line& line = GetParam();
  FlightPath path(line.From, line.To);
  const int dx = line.To.x() - line.From.x();
  const int dy = line.To.y() - line.From.y();
  const bool alongX = std::abs(dx) >= std::abs(dy);
  int steps = 0;
  QPoint previous = path.Position();
  while (!path.Arrived()) {
    path.Step();
    ++steps;
    const QPoint now = path.Position();
    const QPoint move = now - previous;
    EXPECT_EQ(std::abs(alongX ? move.x() : move.y()), 1) << "step " << steps;
    EXPECT_LE(std::abs(alongX ? move.y() : move.x()), 1) << "step " << steps;
    const double off =
        alongX ? now.y() - (line.From.y() + double(dy) * (now.x() - line.From.x()) / dx)
               : now.x() - (line.From.x() + double(dx) * (now.y() - line.From.y()) / dy);
    EXPECT_LE(std::abs(off), 0.5) << "step " << steps;
    previous = now;
    ASSERT_LE(steps, 10000);
  }
  EXPECT_EQ(path.Position(), line.To);
  EXPECT_EQ(steps, std::max(std::abs(dx), std::abs(dy)));
}

INSTANTIATE_TEST_SUITE_P(Lines, FlightPathLines,
                         ::testing::Values(Line{"Right", {10, 40}, {310, 40}},
                                           Line{"Left", {300, 40}, {-71, 40}},
                                           Line{"Down", {5, 5}, {5, 205}},
                                           Line{"SteepUpLeft", {200, 300}, {190, -96}},
                                           Line{"ShallowDownRight", {0, 0}, {250, 37}},
                                           Line{"Diagonal", {50, 50}, {-30, 130}},
                                           Line{"HandToTrick", {340, 395}, {343, 254}},
                                           Line{"OnePixel", {7, 7}, {8, 7}}),
                         [](const auto& info) { return info.param.Name; });

TEST(FlightPath, HorizontalFlightKeepsItsRow) {
  FlightPath path({10, 123}, {300, 123});
  while (!path.Arrived()) {
    path.Step();
    ASSERT_EQ(path.Position().y(), 123);
  }
}

TEST(FlightPath, SteepFlightMovesOneRowPerStep) {
  FlightPath path({100, 400}, {130, 100});
  for (int step = 1; step <= 300; ++step) {
    path.Step();
    ASSERT_EQ(path.Position().y(), 400 - step);
  }
  EXPECT_TRUE(path.Arrived());
}

TEST(FlightPath, StartingAtTheEndHasArrived) {
  FlightPath path({20, 30}, {20, 30});
  EXPECT_TRUE(path.Arrived());
  path.Step();
  EXPECT_EQ(path.Position(), QPoint(20, 30));
}

}  // namespace
}  // namespace vantor
