#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalendarDay.h"
#include "TextEntries.h"
#include "ZodiacAndYear.h"

namespace vantor::calendar {
namespace {

std::vector<std::string> Pictures(const CalendarDay& day) {
  std::vector<std::string> pictures;
  for (const CalendarPicture& holiday : day.Holidays) pictures.push_back(holiday.Picture);
  return pictures;
}

std::vector<std::string> Hints(const CalendarDay& day) {
  std::vector<std::string> hints;
  for (const CalendarPicture& holiday : day.Holidays) hints.push_back(holiday.Hint);
  return hints;
}

struct DayCase {
  CalendarDate date;
  std::vector<std::string> hints;  // English, in table order
  std::vector<std::string> pictures;
};

TEST(CalendarDay, ShowsTheHolidaysOfTheDay) {
  const DayCase cases[] = {
      {{2025, 4, 20},
       {"Easter (The Orthodox holiday)", "Easter (Catholic feast)"},
       {"R_PASHA00", "R_PASHA00"}},
      {{2026, 4, 12},
       {"Day of cosmonautics (Russian Festival)", "Easter (The Orthodox holiday)"},
       {"R_RUSFLAG", "R_PASHA00"}},
      {{2026, 4, 5},
       {"The entry into Jerusalem (The Orthodox holiday)", "Easter (Catholic feast)"},
       {"R_PRAKRES", "R_PASHA00"}},
      {{2025, 5, 29},
       {"Chemist`s day (Russian Festival)", "Ascension Of Our Lord (The Orthodox holiday)"},
       {"R_RUSFLAG", "R_PRAKRES"}},
      {{2025, 6, 8}, {"Trinity Sunday (The Orthodox holiday)"}, {"R_PRAKRES"}},
      {{2025, 6, 9}, {}, {}},
      {{2025, 11, 27}, {"Thanksgiving (Holiday United States)"}, {"R_USABLAG"}},
      {{2025, 1, 20},
       {"Inauguration day (Holiday United States)",
        "Martin Luther King Day (Holiday United States)"},
       {"R_USAFLAG", "R_USAFLAG"}},
      {{2024, 9, 12}, {"Programmer`s day"}, {"R_ALLPROG"}},
      {{2025, 5, 9},
       {"Victory day in Great Patriotic war (80-th anniversary, Russian Festival)"},
       {"R_RUSORDN"}},
      {{2025, 6, 22}, {"Day of remembrance and mourning"}, {"R_RUSORDN"}},
      {{2025, 7, 28},
       {"The day of the baptism of RUS` (1037-th anniversary, Russian Festival)"},
       {"R_RUSFLAG"}},
      {{2025, 3, 3}, {}, {}},
  };
  for (const DayCase& c : cases) {
    const CalendarDay day = CalendarFor(c.date, LangIndex::English);
    EXPECT_EQ(Hints(day), c.hints) << c.date.Year << "-" << c.date.Month << "-" << c.date.Day;
    EXPECT_EQ(Pictures(day), c.pictures) << c.date.Month << "-" << c.date.Day;
  }
}

TEST(CalendarDay, ADayWithoutHolidaysHasTheSheetAndTheYear) {
  const CalendarDay day = CalendarFor({2025, 3, 3}, LangIndex::English);
  EXPECT_EQ(day.DayNumber, 3);
  EXPECT_FALSE(day.Sunday);
  EXPECT_EQ(day.MonthName, "March");
  EXPECT_EQ(day.Zodiac.Picture, "R_12");
  EXPECT_EQ(day.Zodiac.Hint, "Pisces");
  EXPECT_EQ(day.Year.Picture, "R_VOSSNAK");
  EXPECT_EQ(day.Year.Hint, "Year Of The Snake");
  EXPECT_TRUE(day.Holidays.empty());
}

TEST(CalendarDay, SundaysAreMarked) {
  EXPECT_TRUE(CalendarFor({2025, 6, 8}, LangIndex::English).Sunday);
  EXPECT_FALSE(CalendarFor({2025, 6, 9}, LangIndex::English).Sunday);
}

TEST(CalendarDay, LettersTheSheetInTheLanguage) {
  const CalendarDay day = CalendarFor({2025, 9, 1}, LangIndex::Russian);
  EXPECT_EQ(day.MonthName, "Сентябрь");
  EXPECT_EQ(day.Zodiac.Hint, "Дева");
  EXPECT_EQ(day.Year.Hint, "Год Змеи");
  EXPECT_EQ(Hints(day), std::vector<std::string>{"День знаний (Российский праздник)"});
}

TEST(HolidayHint, AnAnniversaryWithItsLabelInEachLanguage) {
  const HolidayRecord& victory = *HolidaysOn({2025, 5, 9}).at(0);
  const char* expected[LanguageCount] = {
      "Victory day in Great Patriotic war (80-th anniversary, Russian Festival)",
      "День Победы в Великой Отечественной войне (80-я годовщина, Российский праздник)",
      "Tag des Sieges im Großen Vaterländischen Krieg (80. Jahrestag, Russischer Feiertag)",
      "Jour de la Victoire dans la Grande Guerre patriotique (80-e anniversaire, Fête russe)",
      "Día de la Victoria en la Gran Guerra Patria (80 aniversario, Fiesta rusa)",
      "伟大卫国战争胜利日 (80 週年紀念日, 俄罗斯节日)",
      "Giorno della Vittoria nella Grande guerra patriottica (80° anniversario, Festa russa)",
      "Den vítězství ve Velké vlastenecké válce (80. výročí, Ruský svátek)",
      "大祖国戦争戦勝記念日 (80周年, ロシアの祝日)",
      "대조국전쟁 승전 기념일 (80주년, 러시아 기념일)",
  };
  for (int language = 0; language < LanguageCount; ++language)
    EXPECT_EQ(HolidayHint(victory, 2025, static_cast<LangIndex>(language)), expected[language]);
}

TEST(HolidayHint, ALabelledHolidayInEachLanguage) {
  const HolidayRecord& thanksgiving = *HolidaysOn({2025, 11, 27}).at(0);
  const char* expected[LanguageCount] = {
      "Thanksgiving (Holiday United States)",
      "День благодарения (Праздник США)",
      "Erntedankfest (Feiertag in den USA)",
      "Action de grâce (Fête aux États-Unis)",
      "Día de Acción de Gracias (Fiesta de Estados Unidos)",
      "感恩节 (美国节日)",
      "Festa del Ringraziamento (Festa degli Stati Uniti)",
      "Den díkůvzdání (Svátek USA)",
      "感謝祭 (アメリカの祝日)",
      "추수감사절 (미국 기념일)",
  };
  for (int language = 0; language < LanguageCount; ++language)
    EXPECT_EQ(HolidayHint(thanksgiving, 2025, static_cast<LangIndex>(language)),
              expected[language]);
}

TEST(HolidayHint, AnAnniversaryWithoutLabel) {
  const HolidayRecord flight{"12.04.1961", "ALL", "R_RUSFLAG", &texts::DayOfCosmonautics};
  EXPECT_EQ(HolidayHint(flight, 2025, LangIndex::English),
            "Day of cosmonautics (64-th anniversary)");
}

TEST(HolidayHint, NoAnniversaryBeforeTheEvent) {
  const HolidayRecord& victory = *HolidaysOn({1945, 5, 9}).at(0);
  EXPECT_EQ(HolidayHint(victory, 1945, LangIndex::English),
            "Victory day in Great Patriotic war (Russian Festival)");
  EXPECT_EQ(HolidayHint(victory, 1900, LangIndex::English),
            "Victory day in Great Patriotic war (Russian Festival)");
}

TEST(Zodiac, ChangesSignOnEachFirstDay) {
  struct Boundary {
    DayAndMonth first;
    DayAndMonth dayBefore;
    int sign;
  };
  const Boundary boundaries[] = {
      {{21, 3}, {20, 3}, 0},   {{21, 4}, {20, 4}, 1},   {{21, 5}, {20, 5}, 2},
      {{22, 6}, {21, 6}, 3},   {{23, 7}, {22, 7}, 4},   {{24, 8}, {23, 8}, 5},
      {{24, 9}, {23, 9}, 6},   {{24, 10}, {23, 10}, 7}, {{23, 11}, {22, 11}, 8},
      {{22, 12}, {21, 12}, 9}, {{21, 1}, {20, 1}, 10},  {{21, 2}, {20, 2}, 11},
  };
  for (const Boundary& b : boundaries) {
    EXPECT_EQ(ZodiacSign(b.first), b.sign) << b.first.Day << "." << b.first.Month;
    EXPECT_EQ(ZodiacSign(b.dayBefore), (b.sign + 11) % 12)
        << b.dayBefore.Day << "." << b.dayBefore.Month;
  }
  EXPECT_EQ(ZodiacSign({1, 1}), 9);  // Capricorn over the new year
  EXPECT_EQ(ZodiacSign({31, 12}), 9);
  EXPECT_EQ(ZodiacPicture(0), "R_01");
  EXPECT_EQ(ZodiacPicture(11), "R_12");
}

TEST(EasternYear, TwelveAnimalsInTurn) {
  const char* pictures[] = {"R_VOSKRIS", "R_VOSBULL", "R_VOSTIGR", "R_VOSRABB",
                            "R_VOSDRAG", "R_VOSSNAK", "R_VOSHORS", "R_VOSKOZA",
                            "R_VOSMONK", "R_VOSPETU", "R_VOSDOG0", "R_VOSPIG0"};
  const char* names[] = {"Year Of The Rat",     "Year Of The Ox",     "Year Of The Tiger",
                         "Year Of The Rabbit",  "Year Of The Dragon", "Year Of The Snake",
                         "Year Of The Horse",   "Year Of The Goat",   "Year Of The Monkey",
                         "Year Of The Rooster", "Year Of The Dog",    "Year Of The Pig"};
  for (int i = 0; i < 12; ++i) {
    for (int year : {2020 + i, 2020 + i - 120}) {
      const CalendarDay day = CalendarFor({year, 6, 1}, LangIndex::English);
      EXPECT_EQ(day.Year.Picture, pictures[i]) << year;
      EXPECT_EQ(day.Year.Hint, names[i]) << year;
    }
  }
}

TEST(MonthName, LongNamesAreLetteredSmaller) {
  EXPECT_EQ(MonthNamePointSize("February", 8), 8);
  EXPECT_EQ(MonthNamePointSize("Сентябрь", 8), 8);  // eight letters, sixteen bytes
  EXPECT_EQ(MonthNamePointSize("September", 8), 7);
  EXPECT_EQ(MonthNamePointSize("十一月", 8), 8);
}

}  // namespace
}  // namespace vantor::calendar
