#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "MenuCalendar.h"
#include "PackFolder.h"

namespace vantor::calendar {
namespace {

// A window with the calendar, on a day chosen through VANTOR_TODAY.
class MenuCalendarTest : public ::testing::Test {
 protected:
  MenuCalendarTest() { folder_.Install(CalendarPackFile); }
  ~MenuCalendarTest() override { qunsetenv("VANTOR_TODAY"); }

  static void SetToday(const char* date) { qputenv("VANTOR_TODAY", date); }
  QString LeftHint() const { return calendar_.LeftPicture()->toolTip(); }
  QString RightHint() const { return calendar_.RightPicture()->toolTip(); }

  PackFolder folder_;
  QWidget window_;
  MenuCalendar calendar_{&window_};
};

constexpr WindowScale Small{1.0, 1.0, 1.0};
constexpr WindowScale Large{2.0, 2.0, 2.0};

TEST_F(MenuCalendarTest, ShowsTheDateSheetAndTheYear) {
  SetToday("2025-05-09");
  ASSERT_TRUE(calendar_.Show(Small, LangIndex::English));
  EXPECT_EQ(LeftHint(), "Taurus");
  EXPECT_EQ(RightHint(), "Year Of The Snake");
  EXPECT_FALSE(calendar_.LeftPicture()->isHidden());
  EXPECT_FALSE(calendar_.RightPicture()->isHidden());
  EXPECT_EQ(calendar_.LeftPicture()->geometry(), QRect(150, 95, 60, 100));
  EXPECT_EQ(calendar_.RightPicture()->geometry(), QRect(550, 95, 60, 100));
}

TEST_F(MenuCalendarTest, GrowsWithTheWindow) {
  SetToday("2025-05-09");
  ASSERT_TRUE(calendar_.Show(Large, LangIndex::Russian));
  EXPECT_EQ(LeftHint(), "Телец");
  EXPECT_EQ(calendar_.LeftPicture()->geometry(), QRect(300, 190, 120, 200));
  EXPECT_EQ(calendar_.RightPicture()->geometry(), QRect(1100, 190, 120, 200));
  EXPECT_EQ(calendar_.LeftPicture()->pixmap().size(), QSize(120, 200));
}

TEST_F(MenuCalendarTest, TheRightPictureTakesTurns) {
  SetToday("2025-04-20");
  ASSERT_TRUE(calendar_.Show(Small, LangIndex::English));
  const QStringList expected{"Easter (The Orthodox holiday)", "Easter (Catholic feast)",
                             "Year Of The Snake", "Easter (The Orthodox holiday)"};
  for (const QString& hint : expected) {
    calendar_.Tick();
    EXPECT_EQ(RightHint(), hint);
  }
  EXPECT_EQ(LeftHint(), "Aries");
}

TEST_F(MenuCalendarTest, ADayWithoutHolidaysKeepsTheYear) {
  SetToday("2025-03-03");
  ASSERT_TRUE(calendar_.Show(Small, LangIndex::English));
  calendar_.Tick();
  EXPECT_EQ(RightHint(), "Year Of The Snake");
}

TEST_F(MenuCalendarTest, ANewDayBuildsTheCalendarAnew) {
  SetToday("2025-05-08");
  ASSERT_TRUE(calendar_.Show(Small, LangIndex::English));
  calendar_.Tick();
  EXPECT_EQ(RightHint(), "Victory day (French holiday)");
  SetToday("2025-05-09");
  calendar_.Tick();
  EXPECT_EQ(RightHint(), "Year Of The Snake");
  calendar_.Tick();
  EXPECT_EQ(RightHint(),
            "Victory day in Great Patriotic war (80-th anniversary, Russian Festival)");
}

TEST_F(MenuCalendarTest, HidesWithTheMenu) {
  SetToday("2025-05-09");
  ASSERT_TRUE(calendar_.Show(Small, LangIndex::English));
  calendar_.Hide();
  EXPECT_FALSE(calendar_.Shown());
  EXPECT_TRUE(calendar_.LeftPicture()->isHidden());
  EXPECT_TRUE(calendar_.RightPicture()->isHidden());
  calendar_.Tick();
  EXPECT_TRUE(calendar_.RightPicture()->isHidden());
}

TEST(MenuCalendar, NothingWithoutThePack) {
  PackFolder folder;
  QWidget window;
  MenuCalendar calendar(&window);
  EXPECT_FALSE(calendar.Show(Small, LangIndex::English));
  EXPECT_FALSE(calendar.Shown());
  EXPECT_TRUE(calendar.LeftPicture()->isHidden());
  EXPECT_TRUE(folder.Notices().isEmpty());
}

TEST(MenuCalendar, TodayIsTheSystemDateUnlessAnotherIsChosen) {
  qunsetenv("VANTOR_TODAY");
  const QDate today = QDate::currentDate();
  EXPECT_EQ(MenuCalendar::Today(), (CalendarDate{today.year(), today.month(), today.day()}));
  qputenv("VANTOR_TODAY", "2024-02-29");
  EXPECT_EQ(MenuCalendar::Today(), (CalendarDate{2024, 2, 29}));
  qputenv("VANTOR_TODAY", "someday");
  EXPECT_EQ(MenuCalendar::Today(), (CalendarDate{today.year(), today.month(), today.day()}));
  qunsetenv("VANTOR_TODAY");
}

}  // namespace
}  // namespace vantor::calendar
