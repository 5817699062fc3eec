#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor::radio {

// A station as the radio plays and remembers it. The address stays the
// list's own bytes.
struct Station {
  QString Name;
  QByteArray Address;
  QString CountryName;
  QString Logo;

  bool operator==(const Station&) const = default;
};

// One line of a station list: "RUS#MAYAKFM#name#country#address#logo".
struct StationLine {
  std::string Code;  // characters 1-3
  std::string Id;    // characters 5-11, whatever the fields between them hold
  Station Details;
};

// The station lines of a list file's lines (code page 1251). Comments ("#" at
// the start), empty lines and lines too short to hold an identifier are left out.
std::vector<StationLine> ParseStationList(const std::vector<std::string>& lines);
// The station lines of a list file; nothing when it cannot be read.
std::optional<std::vector<StationLine>> ReadStationList(const QString& path);

// The lines of one country, in the list's order.
std::vector<StationLine> StationsOfCountry(const std::vector<StationLine>& list,
                                           std::string_view code);
// The last line whose station has this name, or -1.
int LastStationNamed(const std::vector<StationLine>& list, const QString& name);
// The station of the last line with this identifier.
std::optional<Station> StationWithId(const std::vector<StationLine>& list, std::string_view id);

}  // namespace vantor::radio
