#include "Easter.h"

#include "CalendarDate.h"

namespace vantor::calendar {
namespace {

// Days the Julian calendar lags behind the Gregorian one from March of the
// year on: 13 from 1900 to 2099, 14 from 2100. A constant 13 would put every
// Orthodox feast a day early from 2100 on.
int JulianLag(int year) { return year / 100 - year / 400 - 2; }

}  // namespace

int OrthodoxEasterDay(int year) {
  const int a = year % 19, b = year % 4, c = year % 7;
  const int d = (19 * a + 15) % 30;
  const int e = (2 * b + 4 * c + 6 * d + 6) % 7;
  // 22 March + d + e in the Julian calendar.
  return 81 + (IsLeapYear(year) ? 1 : 0) + d + e + JulianLag(year);
}

int CatholicEasterDay(int year) {
  const int golden = year % 19 + 1;
  const int century = year / 100 + 1;
  const int skippedLeapDays = 3 * century / 4 - 12;
  const int moonCorrection = (8 * century + 5) / 25 - 5;
  const int sundayKey = 5 * year / 4 - skippedLeapDays - 10;
  int epact = (11 * golden + 20 + moonCorrection - skippedLeapDays) % 30;
  if (epact < 0) epact += 30;
  if ((epact == 25 && golden > 11) || epact == 24) ++epact;
  // The paschal full moon as a day of March (beyond 31 runs into April).
  int day = 44 - epact;
  if (day < 21) day += 30;
  day += 7 - (sundayKey + day) % 7;
  return 59 + (IsLeapYear(year) ? 1 : 0) + day;
}

}  // namespace vantor::calendar
