#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "CalendarDate.h"
#include "HolidayTable.h"
#include "TextCatalogue.h"

namespace vantor::calendar {

// A picture of the calendar pack with the hint shown over it.
struct CalendarPicture {
  std::string Picture;
  std::string Hint;
};

// What the calendar shows on a day: the date sheet (day number, month, zodiac
// sign), the animal of the year, and a picture for each holiday.
struct CalendarDay {
  int DayNumber = 0;
  bool Sunday = false;  // the day number is red
  std::string MonthName;
  CalendarPicture Zodiac;
  CalendarPicture Year;
  std::vector<CalendarPicture> Holidays;
};

// Every holiday of the table that falls on the date, in table order.
std::vector<const HolidayRecord*> HolidaysOn(const CalendarDate& date);

// The holiday's name, then in parentheses the anniversary ("80-th
// anniversary") and the category label, either or both when they exist:
// "Victory day in Great Patriotic war (80-th anniversary, Russian Festival)".
std::string HolidayHint(const HolidayRecord& holiday, int year, LangIndex language);

CalendarDay CalendarFor(const CalendarDate& date, LangIndex language);

// The month's name is lettered one point smaller when it is longer than
// eight characters, so that it fits the sheet.
int MonthNamePointSize(std::string_view monthName, int pointSize);

}  // namespace vantor::calendar
