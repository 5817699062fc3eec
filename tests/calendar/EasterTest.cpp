#include <gtest/gtest.h>

#include "CalendarDate.h"
#include "Easter.h"

namespace vantor::calendar {
namespace {

DayAndMonth Date(int dayOfYear, int year) { return DayOfYearToDate(dayOfYear, IsLeapYear(year)); }

struct EasterYear {
  int year;
  DayAndMonth catholic;
  DayAndMonth orthodox;
};

// Western (Gregorian) and Orthodox Easter Sundays 1990 to 2050, from the table
// "List of easters between 1990 and 2050" published with python-dateutil
// (dateutil/test/test_easter.py).
// clang-format off
constexpr EasterYear PublishedEasters[] = {
    {1990, {15, 4}, {15, 4}}, {1991, {31, 3}, {7, 4}}, {1992, {19, 4}, {26, 4}},
    {1993, {11, 4}, {18, 4}}, {1994, {3, 4}, {1, 5}}, {1995, {16, 4}, {23, 4}},
    {1996, {7, 4}, {14, 4}}, {1997, {30, 3}, {27, 4}}, {1998, {12, 4}, {19, 4}},
    {1999, {4, 4}, {11, 4}}, {2000, {23, 4}, {30, 4}}, {2001, {15, 4}, {15, 4}},
    {2002, {31, 3}, {5, 5}}, {2003, {20, 4}, {27, 4}}, {2004, {11, 4}, {11, 4}},
    {2005, {27, 3}, {1, 5}}, {2006, {16, 4}, {23, 4}}, {2007, {8, 4}, {8, 4}},
    {2008, {23, 3}, {27, 4}}, {2009, {12, 4}, {19, 4}}, {2010, {4, 4}, {4, 4}},
    {2011, {24, 4}, {24, 4}}, {2012, {8, 4}, {15, 4}}, {2013, {31, 3}, {5, 5}},
    {2014, {20, 4}, {20, 4}}, {2015, {5, 4}, {12, 4}}, {2016, {27, 3}, {1, 5}},
    {2017, {16, 4}, {16, 4}}, {2018, {1, 4}, {8, 4}}, {2019, {21, 4}, {28, 4}},
    {2020, {12, 4}, {19, 4}}, {2021, {4, 4}, {2, 5}}, {2022, {17, 4}, {24, 4}},
    {2023, {9, 4}, {16, 4}}, {2024, {31, 3}, {5, 5}}, {2025, {20, 4}, {20, 4}},
    {2026, {5, 4}, {12, 4}}, {2027, {28, 3}, {2, 5}}, {2028, {16, 4}, {16, 4}},
    {2029, {1, 4}, {8, 4}}, {2030, {21, 4}, {28, 4}}, {2031, {13, 4}, {13, 4}},
    {2032, {28, 3}, {2, 5}}, {2033, {17, 4}, {24, 4}}, {2034, {9, 4}, {9, 4}},
    {2035, {25, 3}, {29, 4}}, {2036, {13, 4}, {20, 4}}, {2037, {5, 4}, {5, 4}},
    {2038, {25, 4}, {25, 4}}, {2039, {10, 4}, {17, 4}}, {2040, {1, 4}, {6, 5}},
    {2041, {21, 4}, {21, 4}}, {2042, {6, 4}, {13, 4}}, {2043, {29, 3}, {3, 5}},
    {2044, {17, 4}, {24, 4}}, {2045, {9, 4}, {9, 4}}, {2046, {25, 3}, {29, 4}},
    {2047, {14, 4}, {21, 4}}, {2048, {5, 4}, {5, 4}}, {2049, {18, 4}, {25, 4}},
    {2050, {10, 4}, {17, 4}},
};
// clang-format on

TEST(Easter, MatchesThePublishedTableForBothChurches) {
  for (const EasterYear& e : PublishedEasters) {
    EXPECT_EQ(Date(CatholicEasterDay(e.year), e.year), e.catholic) << e.year;
    EXPECT_EQ(Date(OrthodoxEasterDay(e.year), e.year), e.orthodox) << e.year;
  }
}

TEST(Easter, OrthodoxTakesTheMarchBranchOfTheJulianRule) {
  // 2026: d + e = 8, Julian 30 March, Gregorian 12 April.
  EXPECT_EQ(Date(OrthodoxEasterDay(2026), 2026), (DayAndMonth{12, 4}));
}

TEST(Easter, OrthodoxFollowsTheWideningJulianLag) {
  // Julian 18 April 2100 is Gregorian 2 May: the calendars are 14 days apart
  // from March 2100.
  EXPECT_EQ(Date(OrthodoxEasterDay(2100), 2100), (DayAndMonth{2, 5}));
  EXPECT_EQ(Date(CatholicEasterDay(2100), 2100), (DayAndMonth{28, 3}));
}

TEST(Easter, AlwaysFallsOnASunday) {
  for (int year = 1900; year <= 2300; ++year) {
    for (int day : {CatholicEasterDay(year), OrthodoxEasterDay(year)}) {
      const DayAndMonth date = Date(day, year);
      EXPECT_EQ(Weekday({year, date.Month, date.Day}), 1) << year;
    }
  }
}

}  // namespace
}  // namespace vantor::calendar
