#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "Countries.h"
#include "TextEntries.h"

namespace vantor {
namespace {

// A country code "r-nnn" of the settings file allows these positions.
TEST(Countries, EachContinentHasThePositionsACountryCodeAllows) {
  const std::size_t sizes[ContinentCount] = {49, 52, 36, 15, 24, 55};
  const TextEntry* continents[ContinentCount] = {&texts::Europe,       &texts::Asia,
                                                 &texts::NorthAmerica, &texts::SouthAmerica,
                                                 &texts::Oceania,      &texts::Africa};
  for (int continent = 1; continent <= ContinentCount; ++continent) {
    const auto list = CountryList(continent);
    EXPECT_EQ(list.size(), sizes[continent - 1]) << continent;
    EXPECT_EQ(list.front(), continents[continent - 1]) << continent;
  }
  EXPECT_TRUE(CountryList(0).empty());
  EXPECT_TRUE(CountryList(7).empty());
}

// The flag lists put these countries at these positions: the language flags of
// the options dialog and the radio's country flags are drawn from them.
TEST(Countries, CountriesSitAtTheirFlagPositions) {
  const struct {
    int continent;
    int position;
    std::string_view english;
  } flags[] = {
      {1, 1, "Russia"},     {1, 5, "Belarus"},     {1, 10, "Czech Republic"}, {1, 12, "Estonia"},
      {1, 15, "France"},    {1, 16, "Germany"},    {1, 24, "Italy"},          {1, 26, "Latvia"},
      {1, 28, "Lithuania"}, {1, 32, "Moldova"},    {1, 34, "Netherlands"},    {1, 43, "Spain"},
      {1, 44, "Sweden"},    {1, 46, "Ukraine"},    {1, 48, "United Kingdom"}, {2, 2, "Armenia"},
      {2, 3, "Azerbaijan"}, {2, 10, "China"},      {2, 13, "Georgia"},        {2, 15, "India"},
      {2, 20, "Japan"},     {2, 22, "Kazakhstan"}, {2, 40, "South Korea"},    {2, 49, "Uzbekistan"},
      {3, 9, "Canada"},     {3, 34, "USA"},        {4, 3, "Brazil"},          {5, 2, "Australia"},
  };
  for (const auto& flag : flags) {
    EXPECT_EQ((*CountryList(flag.continent)[flag.position])[0], flag.english)
        << flag.continent << "-" << flag.position;
  }
}

TEST(Countries, NoCountryIsListedTwice) {
  std::set<const TextEntry*> seen;
  for (int continent = 1; continent <= ContinentCount; ++continent) {
    for (const TextEntry* country : CountryList(continent))
      EXPECT_TRUE(seen.insert(country).second) << (*country)[0];
  }
}

}  // namespace
}  // namespace vantor
