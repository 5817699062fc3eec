// The radio window over a radio tuned from a list of our own, with the radio
// pack the build draws.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>

#include "DialogHeader.h"
#include "PackFolder.h"
#include "Radio.h"
#include "RadioWindow.h"
#include "Settings.h"
#include "SkinButton.h"

namespace vantor {
namespace {

const QByteArray Stations =
    "# stations of a test\r\n"
    "\r\n"
    "RUS#STAT001#First#Russian Federation#http://127.0.0.1:1/first#RRADIO_LOGO_RADIOUN\r\n"
    "USA#STAT002#Second#USA#http://127.0.0.1:1/second#RRADIO_RAMKA\r\n"
    "USA#STAT003#Third#USA#http://127.0.0.1:1/third#NO_SUCH_LOGO\r\n";

class RadioWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = CurrentSettings();
    CurrentSettings() = Settings{};
    folder_.Install("QelRadio02.dll");
    QFile list(QDir(folder_.Program()).filePath("QelRadio.rad"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(Stations);
    list.close();
    radio_.StartRadio(false, QUrl());
    ASSERT_TRUE(radio_.Available());
    radio_.SelectStation("STAT001");
  }
  void TearDown() override { CurrentSettings() = saved_; }

  RadioWindow& Open() {
    window_ = std::make_unique<RadioWindow>(radio_);
    window_->show();
    return *window_;
  }
  static QImage Shown(const QLabel* picture) { return picture->pixmap().toImage(); }

  Settings saved_;
  PackFolder folder_;
  radio::Radio radio_;
  std::unique_ptr<RadioWindow> window_;
};

struct DesignCase {
  const char* Name;
  int WindowDesign;
  bool PackWindows;
  bool GraphicsPack;
  AuxiliaryDesign Shown;
};

void PrintTo(const DesignCase& c, std::ostream* out) { *out << c.Name; }

class RadioWindowDesigns : public RadioWindowTest,
                           public testing::WithParamInterface<DesignCase> {};

// Every design puts the header, the switch and the logo, the lists, the
// volume row and "Ok" one under the other, inside the window.
TEST_P(RadioWindowDesigns, PutEveryControlInsideTheWindowWithoutOverlap) {
  const DesignCase& c = GetParam();
  CurrentSettings().WindowDesign = c.WindowDesign;
  CurrentSettings().PackWindows = c.PackWindows;
  if (c.GraphicsPack) folder_.Install("QelCGraph1.dll");
  RadioWindow& window = Open();
  EXPECT_EQ(window.Design(), c.Shown);
  EXPECT_EQ(window.width(), 340);
  EXPECT_EQ(window.Header()->isVisible(), c.Shown != AuxiliaryDesign::Purple);

  const QRect client = window.rect();
  std::vector<std::pair<const char*, QRect>> rows = {{"switch", window.SwitchPicture()->geometry()},
                                                     {"countries", window.Countries()->geometry()},
                                                     {"stations", window.Stations()->geometry()},
                                                     {"volume", window.VolumePicture()->geometry()},
                                                     {"ok", window.OkButton()->geometry()}};
  if (window.Header()->isVisible())
    rows.insert(rows.begin(), {"header", window.Header()->geometry()});
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_TRUE(client.contains(rows[i].second)) << rows[i].first;
    if (i > 0) {
      EXPECT_GT(rows[i].second.top(), rows[i - 1].second.bottom()) << rows[i].first;
    }
  }
  const QRect logo = window.LogoPicture()->geometry();
  EXPECT_TRUE(client.contains(logo));
  EXPECT_FALSE(logo.intersects(window.SwitchPicture()->geometry()));
  EXPECT_FALSE(logo.intersects(window.Countries()->geometry()));
  EXPECT_GT(window.OkButton()->y(), logo.bottom());
  EXPECT_FALSE(Shown(window.LogoPicture()).isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Designs, RadioWindowDesigns,
    testing::Values(DesignCase{"concise", 1, false, true, AuxiliaryDesign::Concise},
                    DesignCase{"aristocratic", 2, false, true, AuxiliaryDesign::Aristocratic},
                    DesignCase{"ribbons", 3, false, true, AuxiliaryDesign::Ribbons},
                    DesignCase{"graphics pack", 2, true, true, AuxiliaryDesign::Purple},
                    DesignCase{"graphics pack missing", 3, true, false,
                               AuxiliaryDesign::Aristocratic}));

TEST_F(RadioWindowTest, CountryListHasEveryCountryWithItsFlag) {
  const QComboBox* countries = Open().Countries();
  ASSERT_EQ(countries->count(), 28);
  EXPECT_EQ(countries->itemText(0), "Russian Federation");
  EXPECT_EQ(countries->itemText(27), "South Korea");
  for (int i = 0; i < countries->count(); ++i)
    EXPECT_FALSE(countries->itemIcon(i).isNull()) << countries->itemText(i).toStdString();
  EXPECT_EQ(countries->currentIndex(), 0);
  EXPECT_EQ(window_->Stations()->count(), 1);
  EXPECT_EQ(window_->Stations()->currentText(), "First");
}

// Choosing a country lists its stations with its flag and tunes to the
// first; a country without stations empties the list and keeps the station.
TEST_F(RadioWindowTest, ChoosingACountryListsItsStations) {
  RadioWindow& window = Open();
  const QImage firstLogo = Shown(window.LogoPicture());
  emit window.Countries()->activated(12);  // USA
  QComboBox* stations = window.Stations();
  ASSERT_EQ(stations->count(), 2);
  EXPECT_EQ(stations->itemText(0), "Second");
  EXPECT_EQ(stations->itemText(1), "Third");
  EXPECT_FALSE(stations->itemIcon(0).isNull());
  EXPECT_EQ(stations->currentIndex(), 0);
  EXPECT_EQ(radio_.State().Current.Name, "Second");
  EXPECT_EQ(radio_.State().Country, 12);
  EXPECT_EQ(stations->toolTip(), "Second");
  EXPECT_NE(Shown(window.LogoPicture()), firstLogo);

  emit window.Countries()->activated(26);  // Japan: no stations
  EXPECT_EQ(stations->count(), 0);
  EXPECT_EQ(radio_.State().Current.Name, "Second");
}

// A logo the pack does not have shows as the unknown station's.
TEST_F(RadioWindowTest, StationTunesAndShowsItsLogo) {
  RadioWindow& window = Open();
  const QImage unknown = Shown(window.LogoPicture());  // "First" names the unknown logo
  emit window.Countries()->activated(12);
  const QImage second = Shown(window.LogoPicture());
  window.Stations()->setCurrentIndex(1);
  emit window.Stations()->activated(1);
  EXPECT_EQ(radio_.State().Current.Name, "Third");
  EXPECT_EQ(window.Stations()->toolTip(), "Third");
  EXPECT_EQ(Shown(window.LogoPicture()), unknown);
  EXPECT_NE(second, unknown);
}

TEST_F(RadioWindowTest, SwitchTurnsTheRadioOnAndOff) {
  RadioWindow& window = Open();
  const QImage off = Shown(window.SwitchPicture());
  window.ClickSwitch();
  EXPECT_TRUE(radio_.State().On);
  EXPECT_TRUE(radio_.Stream().Playing());
  const QImage on = Shown(window.SwitchPicture());
  EXPECT_NE(on, off);
  window.ClickSwitch();
  EXPECT_FALSE(radio_.State().On);
  EXPECT_EQ(Shown(window.SwitchPicture()), off);
}

TEST_F(RadioWindowTest, VolumeButtonsStepTheVolumeAndItsDisplay) {
  RadioWindow& window = Open();
  const QImage thirty = Shown(window.VolumePicture());
  window.VolumeUpButton()->click();
  EXPECT_EQ(radio_.State().Volume, 40);
  EXPECT_NE(Shown(window.VolumePicture()), thirty);
  window.VolumeDownButton()->click();
  EXPECT_EQ(radio_.State().Volume, 30);
  EXPECT_EQ(Shown(window.VolumePicture()), thirty);
}

}  // namespace
}  // namespace vantor
