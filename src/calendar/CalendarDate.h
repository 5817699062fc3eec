#pragma once

#include <optional>
#include <string_view>

// Dates of the Gregorian calendar as the holiday calendar needs them.
namespace vantor::calendar {

struct CalendarDate {
  int Year = 0;
  int Month = 0;  // 1..12
  int Day = 0;    // 1..31
  bool operator==(const CalendarDate&) const = default;
};

struct DayAndMonth {
  int Day = 0;
  int Month = 0;
  bool operator==(const DayAndMonth&) const = default;
};

constexpr bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

constexpr int DaysInMonth(int month, bool leap) {
  constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return lengths[month - 1] + (month == 2 && leap ? 1 : 0);
}
// 1 = 1 January.
int DayOfYear(const CalendarDate& date);
// 1 Sunday, 2 Monday ... 7 Saturday.
int Weekday(const CalendarDate& date);

// Day n of the year (1 = 1 January) to day and month, February having
// 28 + leap days; {0, 0} when the year has no day n.
DayAndMonth DayOfYearToDate(int n, bool leap);

// "YYYY-MM-DD" of a real day of the years 1..9999; nothing for anything else.
std::optional<CalendarDate> ParseIsoDate(std::string_view text);

}  // namespace vantor::calendar
