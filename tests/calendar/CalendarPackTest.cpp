#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <set>

#include "CalendarDay.h"
#include "DayPictures.h"
#include "HolidayTable.h"
#include "LocalServer.h"
#include "PackDownload.h"
#include "PackFolder.h"
#include "ResourcePack.h"
#include "ZodiacAndYear.h"

namespace vantor::calendar {
namespace {

using pictures::ResourcePack;

// The share of pixels that are not transparent.
double Covered(const QImage& image) {
  int covered = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) covered += qAlpha(image.pixel(x, y)) > 40 ? 1 : 0;
  return double(covered) / (image.width() * image.height());
}

bool HasRed(const QImage& image, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (qRed(pixel) > 180 && qGreen(pixel) < 90 && qBlue(pixel) < 90) return true;
    }
  return false;
}

TEST(CalendarPack, HoldsEveryPictureInBothSizes) {
  PackFolder folder;
  folder.Install(CalendarPackFile);
  const auto pack = ResourcePack::Open(CalendarPackFile);
  ASSERT_TRUE(pack);
  EXPECT_EQ(pack->Picture("R_BASE").size(), QSize(60, 100));
  EXPECT_EQ(pack->Picture("R_BASEB").size(), QSize(120, 200));
  std::set<std::string> drawings;  // pictures that must show something drawn
  std::vector<std::pair<std::string, int>> named;
  for (int i = 0; i < 12; ++i) {
    named.emplace_back(ZodiacPicture(i), 26);
    named.emplace_back(std::string(AnimalPicture(i)), 54);
  }
  for (const HolidayRecord& holiday : HolidayTable())
    named.emplace_back(std::string(holiday.Picture), 54);
  for (const auto& [name, side] : named) {
    const QImage small = pack->Picture(QString::fromStdString(name));
    const QImage big = pack->Picture(QString::fromStdString(name) + "B");
    EXPECT_EQ(small.size(), QSize(side, side)) << name;
    EXPECT_EQ(big.size(), QSize(2 * side, 2 * side)) << name;
    // A glyph the emoji font lacked would leave an empty square.
    EXPECT_GT(Covered(big), 0.12) << name;
    EXPECT_GT(Covered(small), 0.12) << name;
  }
}

TEST(BuildCalendar, DrawsTheSheetTheYearAndEachHoliday) {
  PackFolder folder;
  folder.Install(CalendarPackFile);
  const auto built = BuildCalendar({}, LangIndex::English, {2025, 5, 9}, 1.0);
  ASSERT_EQ(built.size(), 3u);
  EXPECT_EQ(built[0].Hint, "Taurus");
  EXPECT_EQ(built[1].Hint, "Year Of The Snake");
  EXPECT_EQ(built[2].Hint,
            "Victory day in Great Patriotic war (80-th anniversary, Russian Festival)");
  for (const DayPicture& picture : built) EXPECT_EQ(picture.Image.size(), QSize(60, 100));
  for (const DayPicture& picture : BuildCalendar({}, LangIndex::Russian, {2025, 5, 9}, 2.0))
    EXPECT_EQ(picture.Image.size(), QSize(120, 200));
}

TEST(BuildCalendar, ADayWithoutHolidaysHasTwoPictures) {
  PackFolder folder;
  folder.Install(CalendarPackFile);
  EXPECT_EQ(BuildCalendar({}, LangIndex::Chinese, {2025, 3, 3}, 1.0).size(), 2u);
}

TEST(BuildCalendar, TheDayNumberIsRedOnSundays) {
  PackFolder folder;
  folder.Install(CalendarPackFile);
  const QRect dayNumber(10, 22, 40, 18);
  EXPECT_TRUE(HasRed(BuildCalendar({}, LangIndex::English, {2025, 6, 8}, 1.0)[0].Image, dayNumber));
  EXPECT_FALSE(
      HasRed(BuildCalendar({}, LangIndex::English, {2025, 6, 9}, 1.0)[0].Image, dayNumber));
}

TEST(BuildCalendar, NothingWithoutThePack) {
  PackFolder folder;
  EXPECT_TRUE(BuildCalendar({}, LangIndex::English, {2025, 5, 9}, 1.0).empty());
  EXPECT_TRUE(folder.Notices().isEmpty());
}

TEST(CalendarPack, DownloadsLikeTheOtherPacks) {
  PackFolder folder;
  QFile built(QDir(VANTOR_BUILT_PACKS).filePath(CalendarPackFile));
  ASSERT_TRUE(built.open(QIODevice::ReadOnly));
  LocalServer server("/downloads/progr/cards/QelCalendar01.dll", built.readAll());
  EXPECT_EQ(pictures::DownloadPackFile(4), CalendarPackFile);
  EXPECT_TRUE(pictures::DownloadPack(4, server.Address(), 10000));
  EXPECT_TRUE(QFile::exists(QDir(folder.Parent()).filePath(CalendarPackFile)));
  EXPECT_EQ(BuildCalendar({}, LangIndex::English, {2025, 4, 20}, 1.0).size(), 4u);
}

}  // namespace
}  // namespace vantor::calendar
