#include <gtest/gtest.h>

#include "RadioLayout.h"

namespace vantor::radio {
namespace {

TEST(RadioLayout, VolumePictureRoundsUpToTheTens) {
  const std::pair<int, const char*> cases[] = {{0, "RRADIO_VOLUME00"},  {1, "RRADIO_VOLUME01"},
                                               {10, "RRADIO_VOLUME01"}, {11, "RRADIO_VOLUME02"},
                                               {30, "RRADIO_VOLUME03"}, {91, "RRADIO_VOLUME10"},
                                               {100, "RRADIO_VOLUME10"}};
  for (const auto& [volume, name] : cases) EXPECT_EQ(VolumePictureName(volume), name) << volume;
}

TEST(RadioLayout, IndicatorShowsAvailabilityThenOnOrOff) {
  EXPECT_EQ(IndicatorStatePicture(false, true), "GRadioB");
  EXPECT_EQ(IndicatorStatePicture(false, false), "GRadioB");
  EXPECT_EQ(IndicatorStatePicture(true, false), "GRadioR");
  EXPECT_EQ(IndicatorStatePicture(true, true), "GRadioG");
}

TEST(RadioLayout, IndicatorIsCentredBetweenItsNeighbours) {
  // Animation ends at 300, "New Player" starts at 700: centre 500, left 390.
  // Last mode button ends at 600, window 1000 high: centre 800, top 737.5 -> 738.
  EXPECT_EQ(IndicatorPosition(300, 700, 600, 1000), QPoint(390, 738));
}

TEST(RadioLayout, MusicButtonsSitAtTheLowerLeft) {
  const auto places = MusicButtonPlaces(1000);
  EXPECT_EQ(places[0], QRect(10, 930, 61, 61));
  EXPECT_EQ(places[1], QRect(75, 930, 61, 61));
  EXPECT_EQ(places[2], QRect(140, 930, 61, 61));
}

}  // namespace
}  // namespace vantor::radio
