// The station list the program ships, as the build writes it.
#include <gtest/gtest.h>

#include <QUrl>
#include <set>

#include "RadioCountries.h"
#include "RadioState.h"
#include "RecordFile.h"
#include "StationList.h"

namespace vantor::radio {
namespace {

const RadioCountry* CountryOf(const std::string& code) {
  for (const RadioCountry& country : RadioCountries())
    if (country.Code == code) return &country;
  return nullptr;
}

TEST(ShippedList, SaysWhereItsAddressesComeFrom) {
  const auto lines = ReadRecordLines(SHIPPED_STATION_LIST);
  ASSERT_TRUE(lines);
  ASSERT_FALSE(lines->empty());
  EXPECT_EQ(lines->front().front(), '#');
  EXPECT_NE(lines->front().find("could be checked"), std::string::npos);
}

TEST(ShippedList, EveryStationIsWhole) {
  const auto list = ReadStationList(SHIPPED_STATION_LIST);
  ASSERT_TRUE(list);
  std::set<std::string> ids, countries;
  for (const StationLine& line : *list) {
    const RadioCountry* country = CountryOf(line.Code);
    ASSERT_NE(country, nullptr) << line.Code;
    countries.insert(line.Code);
    EXPECT_EQ(line.Id.find('#'), std::string::npos) << line.Id;
    EXPECT_TRUE(ids.insert(line.Id).second) << "twice: " << line.Id;
    const Station& station = line.Details;
    EXPECT_FALSE(station.Name.isEmpty()) << line.Id;
    EXPECT_EQ(station.CountryName.toStdString(), country->Name) << line.Id;
    const QUrl address = QUrl::fromEncoded(station.Address, QUrl::StrictMode);
    EXPECT_TRUE(address.isValid() && !address.host().isEmpty() &&
                (address.scheme() == "http" || address.scheme() == "https"))
        << station.Address.toStdString();
    EXPECT_EQ(station.Logo, QString::fromStdString("RRADIO_LOGO_" + line.Id));
  }
  EXPECT_GE(countries.size(), 10u);
}

TEST(ShippedList, HoldsTheDefaultStationInTheFirstCountry) {
  const auto list = ReadStationList(SHIPPED_STATION_LIST);
  ASSERT_TRUE(list);
  const auto first = StationsOfCountry(*list, RadioCountries()[0].Code);
  const int at = LastStationNamed(first, DefaultStation().Name);
  ASSERT_GE(at, 0);
  EXPECT_EQ(first[std::size_t(at)].Details, DefaultStation());
}

}  // namespace
}  // namespace vantor::radio
