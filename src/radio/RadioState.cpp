#include "RadioState.h"

#include "RadioCountries.h"
#include "RecordFile.h"

namespace vantor::radio {
namespace {

// A whole decimal number within [low, high]; nothing for anything else.
std::optional<int> Number(const std::string& line, int low, int high) {
  bool ok = false;
  const int value = QString::fromLatin1(line).toInt(&ok);
  if (!ok || value < low || value > high) return std::nullopt;
  return value;
}

// The radio's state with any half-remembered station put back to the default.
RadioState Completed(RadioState state) {
  const Station& station = state.Current;
  if (station.Name.isEmpty() || station.Address.isEmpty() || station.CountryName.isEmpty() ||
      station.Logo.isEmpty()) {
    state = DefaultRadioState();
  }
  return state;
}

}  // namespace

Station DefaultStation() {
  return {QStringLiteral("Радио Маяк"), "http://icecast.vgtrk.cdnvideo.ru/mayakfm_mp3_192kbps",
          QStringLiteral("Russian Federation"), QStringLiteral("RRADIO_LOGO_MAYAKFM")};
}

RadioState DefaultRadioState() { return {DefaultStation()}; }

std::optional<RadioState> ReadRadioState(const QString& path) {
  auto lines = ReadRecordLines(path);
  if (!lines) return std::nullopt;
  lines->resize(7);
  const auto& line = *lines;
  RadioState state;
  state.Current = {FromRecordBytes(line[0]), QByteArray::fromStdString(line[1]),
                   FromRecordBytes(line[2]), FromRecordBytes(line[3])};
  state.On = line[4] == "1";
  const std::optional<int> volume = Number(line[5], 0, 100);
  if (volume && *volume % RadioVolumeStep == 0) state.Volume = *volume;
  state.Country = Number(line[6], 0, RadioCountryCount - 1).value_or(0);
  return Completed(state);
}

bool WriteRadioState(const QString& path, const RadioState& state) {
  const RadioState kept = Completed(state);
  const Station& station = kept.Current;
  return WriteRecordFile(
      path, {ToRecordBytes(station.Name), station.Address.toStdString(),
             ToRecordBytes(station.CountryName), ToRecordBytes(station.Logo), kept.On ? "1" : "0",
             std::to_string(kept.Volume), std::to_string(kept.Country)});
}

}  // namespace vantor::radio
