#include "CalendarDate.h"

#include <charconv>

namespace vantor::calendar {
namespace {

bool ReadNumber(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end;
}

}  // namespace

int DayOfYear(const CalendarDate& date) {
  const bool leap = IsLeapYear(date.Year);
  int day = date.Day;
  for (int month = 1; month < date.Month; ++month) day += DaysInMonth(month, leap);
  return day;
}

int Weekday(const CalendarDate& date) {
  // Zeller's congruence counts January and February as months 13 and 14 of
  // the year before; its 0 is Saturday.
  const int month = date.Month < 3 ? date.Month + 12 : date.Month;
  const int year = date.Month < 3 ? date.Year - 1 : date.Year;
  const int zeller =
      (date.Day + 13 * (month + 1) / 5 + year + year / 4 - year / 100 + year / 400) % 7;
  return (zeller + 6) % 7 + 1;
}

DayAndMonth DayOfYearToDate(int n, bool leap) {
  if (n < 1) return {};
  for (int month = 1; month <= 12; ++month) {
    const int length = DaysInMonth(month, leap);
    if (n <= length) return {n, month};
    n -= length;
  }
  return {};
}

std::optional<CalendarDate> ParseIsoDate(std::string_view text) {
  CalendarDate date;
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' ||
      !ReadNumber(text.substr(0, 4), date.Year) || !ReadNumber(text.substr(5, 2), date.Month) ||
      !ReadNumber(text.substr(8, 2), date.Day))
    return std::nullopt;
  if (date.Year < 1 || date.Day < 1 || date.Day > DaysInMonth(date.Month, IsLeapYear(date.Year)))
    return std::nullopt;
  return date;
}

}  // namespace vantor::calendar
