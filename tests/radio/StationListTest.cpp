#include <gtest/gtest.h>

#include <QStringList>

#include "StationList.h"

namespace vantor::radio {
namespace {

std::vector<std::string> Ids(const std::vector<StationLine>& list) {
  std::vector<std::string> ids;
  for (const StationLine& line : list) ids.push_back(line.Id);
  return ids;
}

QStringList Names(const std::vector<StationLine>& list) {
  QStringList names;
  for (const StationLine& line : list) names.append(line.Details.Name);
  return names;
}

struct ListCase {
  const char* Rule;
  std::vector<std::string> Lines;
  const char* Country;
  QStringList Names;
  std::vector<std::string> Ids;
};

void PrintTo(const ListCase& c, std::ostream* out) { *out << c.Rule; }

class StationLists : public testing::TestWithParam<ListCase> {};

TEST_P(StationLists, ListTheCountrysStations) {
  const ListCase& c = GetParam();
  const auto stations = StationsOfCountry(ParseStationList(c.Lines), c.Country);
  EXPECT_EQ(Names(stations), c.Names) << c.Rule;
  EXPECT_EQ(Ids(stations), c.Ids) << c.Rule;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, StationLists,
    testing::Values(
        ListCase{"comment and empty lines give no entry",
                 {"# where the addresses come from", "", "RUS#STAT001#One#Russia#http://a/1#L1",
                  "#RUS#STAT002#Hidden#Russia#http://a/2#L2", "   ",
                  "RUS#STAT003#Two#Russia#http://a/3#L3"},
                 "RUS",
                 {"One", "Two"},
                 {"STAT001", "STAT003"}},
        ListCase{"other countries' lines are left out",
                 {"USA#STAT001#One#USA#http://a/1#L1", "UA0#STAT002#Two#Ukraine#http://a/2#L2",
                  "USA#STAT003#Three#USA#http://a/3#L3"},
                 "USA",
                 {"One", "Three"},
                 {"STAT001", "STAT003"}},
        ListCase{"a country without stations lists nothing",
                 {"USA#STAT001#One#USA#http://a/1#L1"},
                 "UA0",
                 {},
                 {}},
        ListCase{"the identifier is characters 5 to 11, however long field 1 is",
                 {"USA#LONGIDENTIFIER#Long#USA#http://a/1#L1", "USA#AB#Short#USA#http://a/2#L2"},
                 "USA",
                 {"Long", "Short"},
                 {"LONGIDE", "AB#Shor"}},
        ListCase{"a line shorter than eleven characters holds no identifier",
                 {"RUS#ABC#X", "RUS#STAT001", "RUS"},
                 "RUS",
                 {""},
                 {"STAT001"}}));

TEST(StationLine, FieldsComeFromTheirPlacesAndTheListsCodePage) {
  // "Маяк" in code page 1251, and a seventh field that belongs to no one.
  const auto list =
      ParseStationList({"RUS#MAYAKFM#\xCC\xE0\xFF\xEA#Russian Federation#http://host/a "
                        "b#RRADIO_LOGO_MAYAKFM#more#x"});
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].Code, "RUS");
  EXPECT_EQ(list[0].Details, (Station{QStringLiteral("Маяк"), "http://host/a b",
                                      "Russian Federation", "RRADIO_LOGO_MAYAKFM"}));
}

TEST(StationLine, MissingFieldsAreEmpty) {
  const auto list = ParseStationList({"RUS#MAYAKFM#Name"});
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].Details, (Station{"Name", "", "", ""}));
}

TEST(StationLookup, TheLastOfTwinsWins) {
  const auto list = ParseStationList(
      {"USA#STAT001#Twin#USA#http://a/1#L1", "USA#STAT002#Other#USA#http://a/2#L2",
       "USA#STAT003#Twin#USA#http://a/3#L3", "USA#STAT002#Other again#USA#http://a/4#L4"});
  EXPECT_EQ(LastStationNamed(list, "Twin"), 2);
  EXPECT_EQ(LastStationNamed(list, "Nobody"), -1);
  ASSERT_TRUE(StationWithId(list, "STAT002"));
  EXPECT_EQ(StationWithId(list, "STAT002")->Address, "http://a/4");
  EXPECT_FALSE(StationWithId(list, "STAT009"));
}

}  // namespace
}  // namespace vantor::radio
