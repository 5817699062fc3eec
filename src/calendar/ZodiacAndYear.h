#pragma once

#include <string>
#include <string_view>

#include "CalendarDate.h"
#include "TextCatalogue.h"

namespace vantor::calendar {

// The sign of the zodiac of a day: 0 Aries ... 11 Pisces.
int ZodiacSign(DayAndMonth date);
// "R_01" (Aries) ... "R_12" (Pisces).
std::string ZodiacPicture(int sign);
const TextEntry& ZodiacName(int sign);

// The animal of the eastern calendar for a year: 0 rat, 1 ox ... 11 pig.
int EasternAnimal(int year);
std::string_view AnimalPicture(int animal);
const TextEntry& EasternYearName(int animal);

}  // namespace vantor::calendar
