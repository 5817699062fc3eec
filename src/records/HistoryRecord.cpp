#include "HistoryRecord.h"

#include <QStringList>
#include <cmath>
#include <cstdlib>

#include "ClubLines.h"
#include "RecordFile.h"

namespace vantor {
namespace {

constexpr std::array<char, 4> KindLetters = {'L', 'A', 'T', 'N'};  // by `Ac`

std::string WithLineSums(std::string line) {
  const ByteSums sums = HistoryLineSums(line);
  return line + ZeroPadded(sums.All, 5) + ZeroPadded(sums.Even, 5) + ZeroPadded(sums.Third, 5);
}

}  // namespace

HisStr HistoryEntry(const QString& name, const FinishedGame& game, HistoryKind kind) {
  return {name.trimmed(), 1, game.Result, game.Rating, kind};
}

QString LanHistoryName(const std::vector<QString>& lanNames, int humanPlayers) {
  QStringList names;
  for (int i = std::min<int>(humanPlayers, static_cast<int>(lanNames.size())) - 1; i >= 0; --i) {
    names << lanNames[i].trimmed();
  }
  return names.join('/');
}

std::string HistoryRating(double rating) {
  // Half-way values go to the even neighbour, as the ratings themselves do.
  const auto hundredths = static_cast<long long>(std::nearbyint(rating * 100.0));
  std::string digits = ZeroPadded(std::llabs(hundredths), 3);
  digits.insert(digits.size() - 2, 1, ',');
  return (hundredths < 0 ? "-" : "") + digits;
}

std::string HistoryRecord(const HisStr& entry, std::string_view time, std::string_view date) {
  return WithLineSums(
      RightAligned(time, 5) + RightAligned(date, 10) + LeftAligned(ToRecordBytes(entry.HName), 51) +
      RightAligned(std::to_string(entry.HKon), 3) + RightAligned(std::to_string(entry.HRes), 10) +
      RightAligned(HistoryRating(entry.HRei), 10) + KindLetters[static_cast<int>(entry.Ac)] +
      std::string(9, '#'));
}

std::string TrailerLine() {
  return WithLineSums(std::string{'$', GameMark, '}'} + std::string(SummedColumns - 3, '#'));
}

std::string TotalsLine(const ByteSums& totals) {
  return ZeroPadded(totals.All, 10) + ZeroPadded(totals.Even, 10) + ZeroPadded(totals.Third, 10);
}

ByteSums HistoryLineSums(std::string_view line) {
  return SumBytes(Columns(line, 1, SummedColumns));
}

HistoryKind KindOfLetter(char letter) {
  for (std::size_t kind = 0; kind < KindLetters.size(); ++kind) {
    if (KindLetters[kind] == letter) return static_cast<HistoryKind>(kind);
  }
  return HistoryKind::Local;
}

QString KindWord(HistoryKind kind) {
  switch (kind) {
    case HistoryKind::Local: return "Local";
    case HistoryKind::Account: return "Account";
    case HistoryKind::Tournament: return "Tourney";
    case HistoryKind::Lan: return "Net";
  }
  return {};
}

}  // namespace vantor
