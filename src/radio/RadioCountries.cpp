#include "RadioCountries.h"

namespace vantor::radio {

const std::array<RadioCountry, RadioCountryCount>& RadioCountries() {
  using enum FlagList;
  static constexpr std::array<RadioCountry, RadioCountryCount> countries{{
      {"Russian Federation", "RUS", Europe, 1},
      {"Ukraine", "UA0", Europe, 46},
      {"Belarus", "BEL", Europe, 5},
      {"Moldova", "MOL", Europe, 32},
      {"Estonia", "EST", Europe, 12},
      {"Latvia", "LAT", Europe, 26},
      {"Lithuania", "LIT", Europe, 28},
      {"Armenia", "ARM", Asia, 2},
      {"Georgia", "GEO", Asia, 13},
      {"Azerbaijan", "AZE", Asia, 3},
      {"Kazakhstan", "KZ0", Asia, 22},
      {"Uzbekistan", "UZ0", Asia, 49},
      {"USA", "USA", NorthAmerica, 34},
      {"Canada", "CAN", NorthAmerica, 9},
      {"United Kingdom", "UK0", Europe, 48},
      {"Australia", "AUS", Oceania, 2},
      {"Deutschland", "DE0", Europe, 16},
      {"France", "FRA", Europe, 15},
      {"Italy", "ITA", Europe, 24},
      {"Netherlands", "NED", Europe, 34},
      {"Sweden", "SWE", Europe, 44},
      {"Czech Republic", "CZ0", Europe, 10},
      {"Spain", "ESP", Europe, 43},
      {"Brazil", "BRA", SouthAmerica, 3},
      {"India", "IND", Asia, 15},
      {"China", "CHI", Asia, 10},
      {"Japan", "JAP", Asia, 20},
      {"South Korea", "SK0", Asia, 40},
  }};
  return countries;
}

}  // namespace vantor::radio
