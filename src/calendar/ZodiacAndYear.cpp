#include "ZodiacAndYear.h"

#include <array>

#include "TextEntries.h"

namespace vantor::calendar {
namespace {

using namespace vantor::texts;

struct Sign {
  DayAndMonth From;  // the sign's first day
  const TextEntry* Name;
};

// clang-format off
constexpr std::array<Sign, 12> Signs{{
    {{21, 3}, &Aries},
    {{21, 4}, &Taurus},
    {{21, 5}, &Gemini},
    {{22, 6}, &Cancer},
    {{23, 7}, &Leo},
    {{24, 8}, &Virgo},
    {{24, 9}, &Libra},
    {{24, 10}, &Scorpio},
    {{23, 11}, &Sagittarius},
    {{22, 12}, &Capricorn},
    {{21, 1}, &Aquarius},
    {{21, 2}, &Pisces},
}};

struct Animal {
  std::string_view Picture;
  const TextEntry* Year;
};

constexpr std::array<Animal, 12> Animals{{
    {"R_VOSKRIS", &YearOfTheRat},
    {"R_VOSBULL", &YearOfTheOx},
    {"R_VOSTIGR", &YearOfTheTiger},
    {"R_VOSRABB", &YearOfTheRabbit},
    {"R_VOSDRAG", &YearOfTheDragon},
    {"R_VOSSNAK", &YearOfTheSnake},
    {"R_VOSHORS", &YearOfTheHorse},
    {"R_VOSKOZA", &YearOfTheGoat},
    {"R_VOSMONK", &YearOfTheMonkey},
    {"R_VOSPETU", &YearOfTheRooster},
    {"R_VOSDOG0", &YearOfTheDog},
    {"R_VOSPIG0", &YearOfThePig},
}};
// clang-format on

bool OnOrAfter(DayAndMonth date, DayAndMonth from) {
  return date.Month > from.Month || (date.Month == from.Month && date.Day >= from.Day);
}

}  // namespace

int ZodiacSign(DayAndMonth date) {
  // Capricorn runs over the new year: a day before every start in the year is his.
  int sign = 9;
  int latestStart = 0;
  for (int i = 0; i < static_cast<int>(Signs.size()); ++i) {
    const DayAndMonth from = Signs[i].From;
    const int start = from.Month * 100 + from.Day;
    if (OnOrAfter(date, from) && start > latestStart) {
      latestStart = start;
      sign = i;
    }
  }
  return sign;
}

std::string ZodiacPicture(int sign) {
  const int number = sign + 1;
  return std::string("R_") + static_cast<char>('0' + number / 10) +
         static_cast<char>('0' + number % 10);
}

const TextEntry& ZodiacName(int sign) { return *Signs.at(sign).Name; }

// Year 4 (and every twelfth year on) was a year of the rat.
int EasternAnimal(int year) { return ((year - 4) % 12 + 12) % 12; }

std::string_view AnimalPicture(int animal) { return Animals.at(animal).Picture; }

const TextEntry& EasternYearName(int animal) { return *Animals.at(animal).Year; }

}  // namespace vantor::calendar
