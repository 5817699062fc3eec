// The holiday table row by row where a row's date moves: each movable feast
// on the days it falls in two years, and every row on one day of every year.

#include <gtest/gtest.h>

#include <algorithm>

#include "CalendarDay.h"
#include "DateRule.h"
#include "HolidayTable.h"
#include "TextEntries.h"

namespace vantor::calendar {
namespace {

bool Shows(const CalendarDate& date, const TextEntry& text, std::string_view category) {
  const auto holidays = HolidaysOn(date);
  return std::any_of(holidays.begin(), holidays.end(), [&](const HolidayRecord* holiday) {
    return holiday->Text == &text && holiday->Category == category;
  });
}

struct MovableRow {
  const TextEntry* text;
  const char* category;
  CalendarDate in2025;
  CalendarDate in2026;
};

// clang-format off
const MovableRow MovableRows[] = {
    {&texts::Easter,                "PRA", {2025, 4, 20}, {2026, 4, 12}},
    {&texts::TheEntryIntoJerusalem, "PRA", {2025, 4, 13}, {2026, 4, 5}},
    {&texts::AscensionOfOurLord,    "PRA", {2025, 5, 29}, {2026, 5, 21}},
    {&texts::TrinitySunday,         "PRA", {2025, 6, 8},  {2026, 5, 31}},
    {&texts::Easter,                "KAT", {2025, 4, 20}, {2026, 4, 5}},
    {&texts::MartinLutherKingDay,   "USA", {2025, 1, 20}, {2026, 1, 19}},
    {&texts::Thanksgiving,          "USA", {2025, 11, 27}, {2026, 11, 26}},
    {&texts::ProgrammersDay,        "ALL", {2025, 9, 13}, {2026, 9, 13}},
};
// clang-format on

TEST(HolidayRows, EachMovableFeastOnItsDays) {
  for (const MovableRow& row : MovableRows) {
    for (const CalendarDate& date : {row.in2025, row.in2026}) {
      EXPECT_TRUE(Shows(date, *row.text, row.category)) << (*row.text)[0] << " " << date.Year;
      const CalendarDate dayBefore{date.Year, date.Month, date.Day - 1};
      EXPECT_FALSE(Shows(dayBefore, *row.text, row.category)) << (*row.text)[0];
    }
  }
}

TEST(HolidayRows, ProgrammersDayIsTheDay256) {
  EXPECT_TRUE(Shows({2024, 9, 12}, texts::ProgrammersDay, "ALL"));
  EXPECT_FALSE(Shows({2024, 9, 13}, texts::ProgrammersDay, "ALL"));
  EXPECT_TRUE(Shows({2100, 9, 13}, texts::ProgrammersDay, "ALL"));  // no leap day in 2100
}

TEST(HolidayRows, FeastsCountedFromEasterKeepTheirWeekdays) {
  const struct {
    const TextEntry* text;
    int weekday;
  } feasts[] = {{&texts::TheEntryIntoJerusalem, 1},
                {&texts::AscensionOfOurLord, 5},
                {&texts::TrinitySunday, 1}};
  for (const HolidayRecord& row : HolidayTable()) {
    for (const auto& feast : feasts) {
      if (row.Text != feast.text) continue;
      const DateRule rule = *ParseDateRule(row.Rule);
      for (int year = 1900; year <= 2200; ++year) {
        const DayAndMonth day = *DateInYear(rule, year);
        EXPECT_EQ(Weekday({year, day.Month, day.Day}), feast.weekday) << row.Rule << " " << year;
      }
    }
  }
}

TEST(HolidayRows, EveryRowFallsOnOneDayOfEveryYear) {
  for (const HolidayRecord& row : HolidayTable()) {
    const DateRule rule = *ParseDateRule(row.Rule);
    for (int year = 1900; year <= 2200; ++year) {
      const auto day = DateInYear(rule, year);
      ASSERT_TRUE(day) << row.Rule << " " << year;
      EXPECT_TRUE(Shows({year, day->Month, day->Day}, *row.Text, row.Category)) << row.Rule;
    }
  }
}

}  // namespace
}  // namespace vantor::calendar
