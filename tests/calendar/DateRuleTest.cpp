#include <gtest/gtest.h>

#include "DateRule.h"

namespace vantor::calendar {
namespace {

std::optional<DayAndMonth> DayOf(const char* rule, int year) {
  const auto parsed = ParseDateRule(rule);
  EXPECT_TRUE(parsed) << rule;
  return parsed ? DateInYear(*parsed, year) : std::nullopt;
}

TEST(DateRule, ReadsEachForm) {
  struct Case {
    const char* rule;
    int year;
    DayAndMonth date;
  };
  const Case cases[] = {
      {"25.12.0000", 2025, {25, 12}}, {"09.05.1945", 2025, {9, 5}},
      {"****3.2.01", 2025, {20, 1}},   // third Monday of January
      {"****4.5.11", 2025, {27, 11}},  // fourth Thursday of November
      {"****1.1.06", 2025, {1, 6}},    // a month that starts on the weekday
      {"****l.2.09", 2025, {29, 9}},   // last Monday of a 30-day month
      {"****l.1.06", 2025, {29, 6}},   // last Sunday, 30 June being a Monday
      {"****l.7.05", 2025, {31, 5}},   // last Saturday on the month's last day
      {"****l.5.02", 2024, {29, 2}},   // last Thursday of a leap February
      {"****l.5.02", 2025, {27, 2}},  {"pasha.p000", 2025, {20, 4}},
      {"pasha.p-07", 2025, {13, 4}},  {"pasha.p+39", 2025, {29, 5}},
      {"pasha.p+49", 2025, {8, 6}},   {"pasha.k000", 2026, {5, 4}},
      {"pasha.k+39", 2026, {14, 5}},  {"day.256...", 2024, {12, 9}},
      {"day.256...", 2025, {13, 9}},
  };
  for (const Case& c : cases) EXPECT_EQ(DayOf(c.rule, c.year), c.date) << c.rule << " " << c.year;
}

TEST(DateRule, KeepsTheEventYearForAnniversaries) {
  EXPECT_EQ(ParseDateRule("09.05.1945")->EventYear, 1945);
  EXPECT_EQ(ParseDateRule("01.01.0000")->EventYear, 0);
}

TEST(DateRule, GivesNoDayWhereTheYearHasNone) {
  EXPECT_EQ(DayOf("29.02.0000", 2025), std::nullopt);
  EXPECT_EQ(DayOf("29.02.0000", 2024), (DayAndMonth{29, 2}));
  EXPECT_EQ(DayOf("****5.2.02", 2025), std::nullopt);  // February 2025 has four Mondays
  EXPECT_EQ(DayOf("****5.5.02", 2024), (DayAndMonth{29, 2}));
}

TEST(DateRule, RefusesTextsOfNoForm) {
  for (const char* bad :
       {"", "25.12.000", "25.12.00000", "32.01.0000", "30.02.0000", "01.13.0000", "aa.01.0000",
        "25-12-0000", "****6.2.01", "****0.2.01", "****3.8.01", "****3.2.13", "****x.2.01",
        "pasha.x000", "pasha.p+4a", "pasha.p*40", "day.000...", "day.366...", "day.25a..."})
    EXPECT_FALSE(ParseDateRule(bad)) << bad;
}

}  // namespace
}  // namespace vantor::calendar
