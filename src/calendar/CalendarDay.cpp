#include "CalendarDay.h"

#include <array>

#include "DateRule.h"
#include "TextEntries.h"
#include "ZodiacAndYear.h"

namespace vantor::calendar {
namespace {

using namespace vantor::texts;

constexpr std::array<const TextEntry*, 12> MonthNames{&January,   &February, &March,    &April,
                                                      &May,       &June,     &July,     &August,
                                                      &September, &October,  &November, &December};

std::string_view In(const TextEntry& entry, LangIndex language) {
  return entry[static_cast<int>(language)];
}

// Code points, not bytes: a Russian month is as long as its letters.
int CharacterCount(std::string_view utf8) {
  int count = 0;
  for (unsigned char byte : utf8)
    if ((byte & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

std::vector<const HolidayRecord*> HolidaysOn(const CalendarDate& date) {
  std::vector<const HolidayRecord*> holidays;
  for (const HolidayRecord& holiday : HolidayTable()) {
    const auto day = DateInYear(*ParseDateRule(holiday.Rule), date.Year);
    if (day && *day == DayAndMonth{date.Day, date.Month}) holidays.push_back(&holiday);
  }
  return holidays;
}

std::string HolidayHint(const HolidayRecord& holiday, int year, LangIndex language) {
  std::string hint(In(*holiday.Text, language));
  std::vector<std::string> notes;
  const int eventYear = ParseDateRule(holiday.Rule)->EventYear;
  // A date before the event (a clock set far back) has no anniversary to show.
  if (eventYear != 0 && year > eventYear)
    notes.push_back(std::to_string(year - eventYear) + std::string(In(ThAnniversary, language)));
  if (const TextEntry* label = CategoryLabel(holiday.Category))
    notes.emplace_back(In(*label, language));
  if (notes.empty()) return hint;
  hint += " (" + notes.front();
  if (notes.size() > 1) hint += ", " + notes.back();
  return hint + ")";
}

CalendarDay CalendarFor(const CalendarDate& date, LangIndex language) {
  CalendarDay day;
  day.DayNumber = date.Day;
  day.Sunday = Weekday(date) == 1;
  day.MonthName = In(*MonthNames.at(date.Month - 1), language);
  const int sign = ZodiacSign({date.Day, date.Month});
  day.Zodiac = {ZodiacPicture(sign), std::string(In(ZodiacName(sign), language))};
  const int animal = EasternAnimal(date.Year);
  day.Year = {std::string(AnimalPicture(animal)),
              std::string(In(EasternYearName(animal), language))};
  for (const HolidayRecord* holiday : HolidaysOn(date))
    day.Holidays.push_back(
        {std::string(holiday->Picture), HolidayHint(*holiday, date.Year, language)});
  return day;
}

int MonthNamePointSize(std::string_view monthName, int pointSize) {
  return CharacterCount(monthName) > 8 ? pointSize - 1 : pointSize;
}

}  // namespace vantor::calendar
