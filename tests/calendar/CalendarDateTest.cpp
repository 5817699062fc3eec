#include <gtest/gtest.h>

#include "CalendarDate.h"

namespace vantor::calendar {
namespace {

TEST(DayOfYearToDate, CountsFebruaryByTheLeapDay) {
  struct Case {
    int n;
    bool leap;
    DayAndMonth date;
  };
  const Case cases[] = {
      {1, false, {1, 1}},   {31, false, {31, 1}},   {32, false, {1, 2}},   {59, false, {28, 2}},
      {60, false, {1, 3}},  {60, true, {29, 2}},    {61, true, {1, 3}},    {256, false, {13, 9}},
      {256, true, {12, 9}}, {365, false, {31, 12}}, {366, true, {31, 12}},
  };
  for (const Case& c : cases) EXPECT_EQ(DayOfYearToDate(c.n, c.leap), c.date) << c.n;
}

TEST(DayOfYearToDate, AYearHasNoDayOutsideIt) {
  EXPECT_EQ(DayOfYearToDate(0, false), DayAndMonth{});
  EXPECT_EQ(DayOfYearToDate(366, false), DayAndMonth{});
  EXPECT_EQ(DayOfYearToDate(367, true), DayAndMonth{});
}

TEST(LeapYears, FollowTheGregorianRule) {
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(2100));
  EXPECT_FALSE(IsLeapYear(2025));
}

TEST(Weekday, CountsFromSunday) {
  EXPECT_EQ(Weekday({2025, 6, 8}), 1);   // Sunday
  EXPECT_EQ(Weekday({2025, 5, 29}), 5);  // Thursday
  EXPECT_EQ(Weekday({2024, 2, 29}), 5);  // Thursday
  EXPECT_EQ(Weekday({2000, 1, 1}), 7);   // Saturday
  EXPECT_EQ(Weekday({1900, 3, 1}), 5);   // Thursday, after a February of 28 days
}

TEST(ParseIsoDate, TakesOnlyRealDays) {
  EXPECT_EQ(ParseIsoDate("2024-02-29"), (CalendarDate{2024, 2, 29}));
  for (const char* bad : {"2025-02-29", "2025-13-01", "2025-00-10", "2025-4-20", "2025/04/20",
                          "2025-04-20x", "0000-01-01", "", "abcd-ef-gh", "2025-04-+1"})
    EXPECT_FALSE(ParseIsoDate(bad)) << bad;
}

}  // namespace
}  // namespace vantor::calendar
