#pragma once

#include <optional>
#include <string_view>

#include "CalendarDate.h"

// The date rule of a holiday, written in ten characters:
//   "25.12.0000"   that day every year
//   "09.05.1945"   that day every year, the anniversary of an event of 1945
//   "****4.5.11"   the 4th weekday 5 (1 Sunday ... 7 Saturday) of month 11
//   "****l.2.05"   the last weekday 2 of month 5
//   "pasha.p000"   the Orthodox Easter; "pasha.p+39", "pasha.p-07" days after / before it
//   "pasha.k000"   the Catholic Easter, "pasha.k+39" likewise
//   "day.256..."   the 256th day of the year (12 or 13 September)
namespace vantor::calendar {

enum class RuleKind { Fixed, NthWeekday, LastWeekday, OrthodoxEaster, CatholicEaster, DayOfYear };

struct DateRule {
  RuleKind Kind = RuleKind::Fixed;
  int Day = 0;        // Fixed; the day number for DayOfYear
  int Month = 0;      // Fixed, NthWeekday, LastWeekday
  int EventYear = 0;  // Fixed: 0 = no anniversary
  int Nth = 0;        // NthWeekday
  int WeekdayNo = 0;  // NthWeekday, LastWeekday: 1 Sunday ... 7 Saturday
  int Offset = 0;     // the Easters: days after (before, when negative) the feast
};

namespace detail {

constexpr bool Digits(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return !text.empty();
}

constexpr int Number(std::string_view text) {
  int value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  return value;
}

constexpr std::optional<DateRule> ParseEaster(std::string_view text, RuleKind kind) {
  DateRule rule{kind};
  const std::string_view offset = text.substr(7);
  if (offset == "000") return rule;
  if ((offset[0] != '+' && offset[0] != '-') || !Digits(offset.substr(1))) return std::nullopt;
  rule.Offset = (offset[0] == '-' ? -1 : 1) * Number(offset.substr(1));
  return rule;
}

constexpr std::optional<DateRule> ParseWeekdayRule(std::string_view text) {
  // "****n.d.mm"
  if (text[5] != '.' || text[7] != '.' || !Digits(text.substr(6, 1)) || !Digits(text.substr(8, 2)))
    return std::nullopt;
  DateRule rule;
  rule.WeekdayNo = Number(text.substr(6, 1));
  rule.Month = Number(text.substr(8, 2));
  if (rule.WeekdayNo < 1 || rule.WeekdayNo > 7 || rule.Month < 1 || rule.Month > 12)
    return std::nullopt;
  if (text[4] == 'l') {
    rule.Kind = RuleKind::LastWeekday;
    return rule;
  }
  if (!Digits(text.substr(4, 1))) return std::nullopt;
  rule.Kind = RuleKind::NthWeekday;
  rule.Nth = Number(text.substr(4, 1));
  return rule.Nth >= 1 && rule.Nth <= 5 ? std::optional(rule) : std::nullopt;
}

constexpr std::optional<DateRule> ParseFixed(std::string_view text) {
  // "dd.mm.yyyy"
  if (text[2] != '.' || text[5] != '.' || !Digits(text.substr(0, 2)) ||
      !Digits(text.substr(3, 2)) || !Digits(text.substr(6, 4)))
    return std::nullopt;
  DateRule rule;
  rule.Day = Number(text.substr(0, 2));
  rule.Month = Number(text.substr(3, 2));
  rule.EventYear = Number(text.substr(6, 4));
  if (rule.Month < 1 || rule.Month > 12 || rule.Day < 1 || rule.Day > DaysInMonth(rule.Month, true))
    return std::nullopt;
  return rule;
}

}  // namespace detail

// Nothing for a text that is none of the forms above.
constexpr std::optional<DateRule> ParseDateRule(std::string_view text) {
  if (text.size() != 10) return std::nullopt;
  if (text.starts_with("pasha.p")) return detail::ParseEaster(text, RuleKind::OrthodoxEaster);
  if (text.starts_with("pasha.k")) return detail::ParseEaster(text, RuleKind::CatholicEaster);
  if (text.starts_with("****")) return detail::ParseWeekdayRule(text);
  if (text.starts_with("day.") && text.ends_with("...") && detail::Digits(text.substr(4, 3))) {
    DateRule rule{RuleKind::DayOfYear};
    rule.Day = detail::Number(text.substr(4, 3));
    return rule.Day >= 1 && rule.Day <= 365 ? std::optional(rule) : std::nullopt;
  }
  return detail::ParseFixed(text);
}

// The day the rule gives in that year; nothing when it gives none (29
// February of a common year, a fifth weekday the month lacks).
std::optional<DayAndMonth> DateInYear(const DateRule& rule, int year);

}  // namespace vantor::calendar
