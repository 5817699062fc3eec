#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <iostream>
#include <string>

#include "CalendarDay.h"
#include "SimCommands.h"
#include "SimInput.h"

namespace vantor::sim {
namespace {

using namespace vantor::calendar;

// In the order of LangIndex.
constexpr std::array<std::string_view, LanguageCount> LanguageCodes{"en", "ru", "de", "fr", "es",
                                                                    "zh", "it", "cs", "ja", "ko"};

LangIndex LanguageOf(std::string_view code) {
  for (std::size_t i = 0; i < LanguageCodes.size(); ++i)
    if (LanguageCodes[i] == code) return static_cast<LangIndex>(i);
  throw InputError("--lang must be one of en ru de fr es zh it cs ja ko, not \"" +
                   std::string(code) + "\"");
}

QJsonObject PictureJson(const CalendarPicture& picture) {
  return {{"picture", QString::fromStdString(picture.Picture)},
          {"hint", QString::fromStdString(picture.Hint)}};
}

}  // namespace

int RunCalendar(std::span<char*> args) {
  std::optional<CalendarDate> date;
  LangIndex language = LangIndex::English;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (i + 1 >= args.size()) throw InputError("missing value after " + std::string(arg));
    const std::string_view value = args[++i];
    if (arg == "--date") {
      date = ParseIsoDate(value);
      if (!date) throw InputError("--date must be a real day written YYYY-MM-DD");
    } else if (arg == "--lang") {
      language = LanguageOf(value);
    } else {
      throw InputError("unknown argument " + std::string(arg));
    }
  }
  if (!date) throw InputError("--date YYYY-MM-DD is required");

  const CalendarDay day = CalendarFor(*date, language);
  QJsonArray holidays;
  for (const CalendarPicture& holiday : day.Holidays) holidays.append(PictureJson(holiday));
  const QJsonObject output{
      {"day", day.DayNumber},
      {"sunday", day.Sunday},
      {"month", QString::fromStdString(day.MonthName)},
      {"zodiac", PictureJson(day.Zodiac)},
      {"year", PictureJson(day.Year)},
      {"holidays", holidays},
  };
  std::cout << QJsonDocument(output).toJson(QJsonDocument::Compact).toStdString() << "\n";
  return 0;
}

}  // namespace vantor::sim
