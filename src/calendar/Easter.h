#pragma once

// Easter Sunday of both churches, as the day of the (Gregorian) year.
namespace vantor::calendar {

// The Orthodox Easter: the Julian computus, moved to the Gregorian calendar.
int OrthodoxEasterDay(int year);
// The Catholic Easter: the Gregorian computus.
int CatholicEasterDay(int year);

}  // namespace vantor::calendar
