#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <vector>

#include "DeckTable.h"
#include "TableCloth.h"

namespace vantor::art {
namespace {

using pictures::BackgroundColourCount;
using pictures::BackgroundPatternCount;

// The size of the options dialog's preview.
constexpr QSize Preview(152, 100);

std::vector<double> Lightness(const QImage& image) {
  std::vector<double> values;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) values.push_back(qGray(image.pixel(x, y)));
  return values;
}

double Mean(const std::vector<double>& values) {
  double sum = 0;
  for (double v : values) sum += v;
  return sum / values.size();
}

double Spread(const std::vector<double>& values) {
  const double mean = Mean(values);
  double sum = 0;
  for (double v : values) sum += (v - mean) * (v - mean);
  return std::sqrt(sum / values.size());
}

// Shrunk to the preview, as the options dialog shows it; drawn once for both tests.
const QImage& PreviewOf(int pattern, int colour) {
  static const std::vector<QImage> previews = [] {
    std::vector<QImage> drawn;
    for (int p = 1; p <= BackgroundPatternCount; ++p)
      for (int c = 0; c < BackgroundColourCount; ++c)
        drawn.push_back(DrawTableCloth(p, c, QSize(760, 500))
                            .scaled(Preview, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return drawn;
  }();
  return previews[(pattern - 1) * BackgroundColourCount + colour];
}

// White cards and their black and red signs must stand out on every cloth:
// no cloth is pale, none is busy.
TEST(TableCloth, EveryClothIsDarkAndCalmEnoughForCards) {
  for (int pattern = 1; pattern <= BackgroundPatternCount; ++pattern)
    for (int colour = 0; colour < BackgroundColourCount; ++colour) {
      const std::vector<double> light = Lightness(PreviewOf(pattern, colour));
      EXPECT_LT(Mean(light), 160) << "pattern " << pattern << " colour " << colour;
      EXPECT_LT(Spread(light), 28) << "pattern " << pattern << " colour " << colour;
    }
}

// In the preview every pattern must be told from every other in the same colour.
TEST(TableCloth, PatternsDifferInThePreview) {
  for (int colour = 0; colour < BackgroundColourCount; ++colour) {
    for (int a = 1; a <= BackgroundPatternCount; ++a)
      for (int b = a + 1; b <= BackgroundPatternCount; ++b) {
        const std::vector<double> one = Lightness(PreviewOf(a, colour)),
                                  other = Lightness(PreviewOf(b, colour));
        double difference = 0;
        for (std::size_t i = 0; i < one.size(); ++i) difference += std::abs(one[i] - other[i]);
        EXPECT_GT(difference / one.size(), 1.5)
            << "patterns " << a << " and " << b << " colour " << colour;
      }
  }
}

}  // namespace
}  // namespace vantor::art
