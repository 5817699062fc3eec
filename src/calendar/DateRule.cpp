#include "DateRule.h"

#include "Easter.h"

namespace vantor::calendar {
namespace {

std::optional<DayAndMonth> Existing(DayAndMonth date) {
  return date.Day == 0 ? std::nullopt : std::optional(date);
}

DayAndMonth NthWeekday(int year, int month, int weekday, int nth) {
  const int first = Weekday({year, month, 1});
  const int firstMatch = 1 + (weekday - first + 7) % 7;
  return {firstMatch + 7 * (nth - 1), month};
}

DayAndMonth LastWeekday(int year, int month, int weekday) {
  const int length = DaysInMonth(month, IsLeapYear(year));
  const int last = Weekday({year, month, length});
  return {length - (last - weekday + 7) % 7, month};
}

}  // namespace

std::optional<DayAndMonth> DateInYear(const DateRule& rule, int year) {
  const bool leap = IsLeapYear(year);
  switch (rule.Kind) {
    case RuleKind::Fixed:
      return rule.Day <= DaysInMonth(rule.Month, leap)
                 ? std::optional(DayAndMonth{rule.Day, rule.Month})
                 : std::nullopt;
    case RuleKind::NthWeekday: {
      const DayAndMonth date = NthWeekday(year, rule.Month, rule.WeekdayNo, rule.Nth);
      return date.Day <= DaysInMonth(rule.Month, leap) ? std::optional(date) : std::nullopt;
    }
    case RuleKind::LastWeekday: return LastWeekday(year, rule.Month, rule.WeekdayNo);
    case RuleKind::OrthodoxEaster:
      return Existing(DayOfYearToDate(OrthodoxEasterDay(year) + rule.Offset, leap));
    case RuleKind::CatholicEaster:
      return Existing(DayOfYearToDate(CatholicEasterDay(year) + rule.Offset, leap));
    case RuleKind::DayOfYear: return Existing(DayOfYearToDate(rule.Day, leap));
  }
  return std::nullopt;
}

}  // namespace vantor::calendar
