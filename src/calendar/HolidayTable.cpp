#include "HolidayTable.h"

#include <array>

#include "DateRule.h"
#include "TextEntries.h"

namespace vantor::calendar {
namespace {

using namespace vantor::texts;

struct LabelRow {
  std::string_view Category;
  const TextEntry* Label;
};

constexpr std::array<LabelRow, 10> Labels{{
    {"ALL", nullptr},
    {"RU-", nullptr},
    {"ENG", &HolidayUK},
    {"RUS", &RussianFestival},
    {"DEU", &GermanHoliday},
    {"FRA", &FrenchHoliday},
    {"ISP", &SpanishHoliday},
    {"USA", &HolidayUnitedStates},
    {"PRA", &TheOrthodoxHoliday},
    {"KAT", &CatholicFeast},
}};

// clang-format off
constexpr std::array<HolidayRecord, 82> Holidays{{
    {"01.01.0000", "ALL", "R_NEWYEAR", &NewYear},
    {"14.02.0000", "ALL", "R_LOVE000", &ValentinesDay},
    {"08.03.0000", "ALL", "R_8MARCH0", &InternationalWomensDay},
    {"01.04.0000", "ALL", "R_1April0", &AprilFoolsDay},
    {"01.05.0000", "ALL", "R_1May000", &LaborDay},
    {"01.06.0000", "ALL", "R_BABY000", &InternationalChildrensDay},
    {"02.09.0000", "ALL", "R_WAR0000", &DayOfTheEndOfWorldWarII},
    {"day.256...", "ALL", "R_ALLPROG", &ProgrammersDay},  // 13 September, 12th in leap years
    {"31.10.0000", "ALL", "R_HALLO00", &Halloween},
    {"11.11.0000", "ALL", "R_WAR0000", &TheEndOfTheFirstWorldWar},

    {"25.01.0000", "RUS", "R_RUSZNAN", &TatyanasDayTheDayOfRussianStudents},
    {"27.01.0000", "RUS", "R_RUSORDN", &DayOfTheLiftingOfTheSiegeOfLeningrad},
    {"02.02.1943", "RUS", "R_RUSORDN", &TheDayOfTheVictoryOfSovietForcesInTheBattleOfStalingrad},
    {"08.02.0000", "RUS", "R_RUSFLAG", &TheDayOfRussianScience},
    {"23.02.0000", "RUS", "R_RUSGEOR", &DefenderOfTheFatherlandDay},
    {"02.04.0000", "RUS", "R_RUSFLAG", &UnityDay},
    {"12.04.0000", "RUS", "R_RUSFLAG", &DayOfCosmonautics},
    {"18.04.1242", "RUS", "R_RUSGEOR", &TheDayOfTheVictoryOfTheRussianArmyInTheBattleOnTheIce},
    {"07.05.0000", "RUS", "R_RUSFLAG", &RadioDay},
    {"09.05.1945", "RUS", "R_RUSORDN", &VictoryDayInGreatPatrioticWar},
    {"24.05.0000", "RUS", "R_RUSFLAG", &TheDayOfSlavonicLiteratureAndCulture},
    {"29.05.0000", "RUS", "R_RUSFLAG", &ChemistsDay},
    {"12.06.0000", "RUS", "R_RUSFLAG", &RussiaDay},
    {"27.06.0000", "RUS", "R_RUSFLAG", &YouthDay},
    {"08.07.0000", "RUS", "R_RUSFLAG", &DayOfFamilyLoveAndFidelity},
    {"10.07.1709", "RUS", "R_RUSGEOR", &TheDayOfTheVictoryOfTheRussianArmyInTheBattleOfPoltava},
    {"28.07.0988", "RUS", "R_RUSFLAG", &TheDayOfTheBaptismOfRUS},
    {"22.08.0000", "RUS", "R_RUSFLAG", &TheDayOfTheNationalFlagOfRussia},
    {"23.08.1943", "RUS", "R_RUSORDN", &TheDayOfTheVictoryOfSovietForcesInTheBattleOfKursk},
    {"01.09.0000", "RUS", "R_RUSZNAN", &TheDayOfKnowledge},
    {"08.09.1812", "RUS", "R_RUSGEOR", &BorodinoDay},
    {"21.09.1380", "RUS", "R_RUSGEOR", &TheDayOfTheVictoryOfRussianRegimentsInTheBattleOfKulikovo},
    {"01.10.0000", "RUS", "R_OLD0000", &DayOfOlderPersons},
    {"05.10.0000", "RUS", "R_TEACHER", &TeachersDay},
    {"05.12.1941", "RUS", "R_RUSORDN", &TheFirstDayOfTheSovietTroopsCounterattackNearMoscow},
    {"12.12.0000", "RUS", "R_RUSFLAG", &ConstitutionDayOfRussia},
    {"22.12.0000", "RUS", "R_RUSFLAG", &TheDayOfPowerBranchWorkers},
    {"27.12.0000", "RUS", "R_RUSFLAG", &TheRescuerDayRussia},

    {"22.06.0000", "RU-", "R_RUSORDN", &DayOfRemembranceAndMourning},

    {"20.01.0000", "USA", "R_USAFLAG", &InaugurationDay},
    {"****3.2.01", "USA", "R_USAFLAG", &MartinLutherKingDay},
    {"17.03.0000", "USA", "R_USAPATR", &StPatricksDay},
    {"14.06.0000", "USA", "R_USAFLAG", &AmericanFlagDay},
    {"04.07.0000", "USA", "R_USA4JUL", &IndependenceDay},
    {"18.07.0000", "USA", "R_USAFLAG", &NationalHotDogDay},
    {"16.08.0000", "USA", "R_USAELVI", &ElvisPresleyMemorialDay},
    {"****4.5.11", "USA", "R_USABLAG", &Thanksgiving},

    {"21.10.0000", "ENG", "R_ENGFLAG", &AppleDay},
    {"05.11.0000", "ENG", "R_ENGFLAG", &GuyFawkesNightOrNightCampfires},

    {"03.10.0000", "DEU", "R_DEUFLAG", &DayOfGermanUnity},

    {"08.05.0000", "FRA", "R_FRAFLAG", &VictoryDay},
    {"21.06.0000", "FRA", "R_FRAMUS0", &MusicDay},
    {"14.07.0000", "FRA", "R_FRAFLAG", &BastilleDay},

    {"02.05.0000", "ISP", "R_ISPFLAG", &DayOfMadrid},
    {"12.10.0000", "ISP", "R_ISPFLAG", &NationalDayOfSpain},
    {"06.12.0000", "ISP", "R_ISPFLAG", &ConstitutionDayInSpain},

    {"pasha.p000", "PRA", "R_PASHA00", &Easter},
    {"pasha.p-07", "PRA", "R_PRAKRES", &TheEntryIntoJerusalem},
    {"pasha.p+39", "PRA", "R_PRAKRES", &AscensionOfOurLord},  // a Thursday
    {"pasha.p+49", "PRA", "R_PRAKRES", &TrinitySunday},       // Pentecost, a Sunday
    {"07.01.0000", "PRA", "R_ROGDEST", &Christmas},
    {"14.01.0000", "PRA", "R_PRAKRES", &CircumcisionOfTheLord},
    {"19.01.0000", "PRA", "R_PRAKRES", &Epiphany},
    {"15.02.0000", "PRA", "R_PRAKRES", &Candlemas},
    {"07.04.0000", "PRA", "R_PRAKRES", &AnnunciationToTheMostHolyTheotokos},
    {"07.07.0000", "PRA", "R_PRAKRES", &TheNativityOfJohnTheBaptistForerunner},
    {"12.07.0000", "PRA", "R_PRAKRES", &DayOfTheHolyPrimateApostlesPeterAndPaul},
    {"19.08.0000", "PRA", "R_PRAKRES", &Transfiguration},
    {"28.08.0000", "PRA", "R_PRAKRES", &DormitionOfTheVirgin},
    {"11.09.0000", "PRA", "R_PRAKRES", &BeheadingOfJohnTheBaptist},
    {"21.09.0000", "PRA", "R_PRAKRES", &NativityOfTheVirgin},
    {"27.09.0000", "PRA", "R_PRAKRES", &ExaltationOfTheCrossOfTheLord},
    {"14.10.0000", "PRA", "R_PRAKRES", &ProtectionOfTheMostHolyTheotokos},
    {"04.12.0000", "PRA", "R_PRAKRES", &IntroductionToTheTempleOfTheMostHolyTheotokos},

    {"pasha.k000", "KAT", "R_PASHA00", &Easter},
    {"02.02.0000", "KAT", "R_KATKRES", &Candlemas},
    {"25.03.0000", "KAT", "R_KATKRES", &AnnunciationToTheMostHolyTheotokos},
    {"06.08.0000", "KAT", "R_KATKRES", &Transfiguration},
    {"08.09.0000", "KAT", "R_KATKRES", &NativityOfTheMotherOfGod},
    {"01.11.0000", "KAT", "R_KATKRES", &AllSaintsDay},
    {"24.12.0000", "KAT", "R_ROGDEST", &ChristmasEve},
    {"25.12.0000", "KAT", "R_ROGDEST", &Christmas},
}};
// clang-format on

constexpr bool KnownCategory(std::string_view category) {
  for (const LabelRow& row : Labels)
    if (row.Category == category) return true;
  return false;
}

// A row the program could not read stops the build rather than a holiday.
constexpr bool EveryRowReadable() {
  for (const HolidayRecord& row : Holidays)
    if (!ParseDateRule(row.Rule) || !KnownCategory(row.Category) || row.Picture.size() != 9 ||
        !row.Picture.starts_with("R_") || row.Text == nullptr)
      return false;
  return true;
}
static_assert(EveryRowReadable());

}  // namespace

std::span<const HolidayRecord> HolidayTable() { return Holidays; }

const TextEntry* CategoryLabel(std::string_view category) {
  for (const LabelRow& row : Labels)
    if (row.Category == category) return row.Label;
  return nullptr;
}

}  // namespace vantor::calendar
