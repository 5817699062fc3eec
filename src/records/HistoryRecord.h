#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FixedColumns.h"
#include "TableEffects.h"

namespace vantor {

// The kind of a finished game, `Ac` of a history entry.
enum class HistoryKind : std::uint8_t { Local = 0, Account = 1, Tournament = 2, Lan = 3 };

// One finished game as the history receives it.
struct HisStr {
  QString HName;      // the player, or the LAN players joined by "/"
  int HKon = 1;       // games the entry covers
  int HRes = 0;       // result for the player's side
  double HRei = 0.0;  // rating after the game
  HistoryKind Ac = HistoryKind::Local;
};

inline constexpr std::size_t HistoryRecordLength = 114;
inline constexpr std::size_t SummedColumns = 99;
inline constexpr std::size_t TotalsLineLength = 30;

HisStr HistoryEntry(const QString& name, const FinishedGame& game, HistoryKind kind);
// The first `humanPlayers` names of the LAN seat-name list, last first, each
// trimmed, joined by "/".
QString LanHistoryName(const std::vector<QString>& lanNames, int humanPlayers);

// A rating with two decimals after a comma: 0 is "0,00", -0.05 "-0,05".
std::string HistoryRating(double rating);

// One 114-column history record: time, date, name, games, result, rating,
// kind letter, then the three sums of columns 1 to 99.
std::string HistoryRecord(const HisStr& entry, std::string_view time, std::string_view date);
// The line that closes the records, with its own sums.
std::string TrailerLine();
// The sums of columns 1 to 99 of every record and of the trailer.
std::string TotalsLine(const ByteSums& totals);
ByteSums HistoryLineSums(std::string_view line);

HistoryKind KindOfLetter(char letter);
// "Local", "Net", "Account" or "Tourney": the history window's words, never translated.
QString KindWord(HistoryKind kind);

}  // namespace vantor
