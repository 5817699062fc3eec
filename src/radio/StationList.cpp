#include "StationList.h"

#include "RecordFile.h"

namespace vantor::radio {
namespace {

constexpr std::size_t IdStart = 4, IdLength = 7;

// Field n of a line, counting the parts between "#" from 0; empty when the
// line has fewer. Anything after a sixth "#" belongs to no field.
std::string_view Field(std::string_view line, int n) {
  for (int i = 0; i < n; ++i) {
    const std::size_t hash = line.find('#');
    if (hash == std::string_view::npos) return {};
    line.remove_prefix(hash + 1);
  }
  return line.substr(0, line.find('#'));
}

}  // namespace

std::vector<StationLine> ParseStationList(const std::vector<std::string>& lines) {
  std::vector<StationLine> list;
  for (const std::string& line : lines) {
    if (line.size() < IdStart + IdLength || line.front() == '#') continue;
    const std::string_view text = line, address = Field(text, 4);
    list.push_back(
        {line.substr(0, 3),
         line.substr(IdStart, IdLength),
         {FromRecordBytes(Field(text, 2)), QByteArray(address.data(), qsizetype(address.size())),
          FromRecordBytes(Field(text, 3)), FromRecordBytes(Field(text, 5))}});
  }
  return list;
}

std::optional<std::vector<StationLine>> ReadStationList(const QString& path) {
  const auto lines = ReadRecordLines(path);
  if (!lines) return std::nullopt;
  return ParseStationList(*lines);
}

std::vector<StationLine> StationsOfCountry(const std::vector<StationLine>& list,
                                           std::string_view code) {
  std::vector<StationLine> stations;
  for (const StationLine& line : list)
    if (line.Code == code) stations.push_back(line);
  return stations;
}

int LastStationNamed(const std::vector<StationLine>& list, const QString& name) {
  for (int i = int(list.size()) - 1; i >= 0; --i)
    if (list[std::size_t(i)].Details.Name == name) return i;
  return -1;
}

std::optional<Station> StationWithId(const std::vector<StationLine>& list, std::string_view id) {
  for (auto line = list.rbegin(); line != list.rend(); ++line)
    if (line->Id == id) return line->Details;
  return std::nullopt;
}

}  // namespace vantor::radio
