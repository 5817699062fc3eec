#include "History.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ProgramFolder.h"
#include "RecordFile.h"
#include "RecordLock.h"
#include "RecordMessages.h"

namespace vantor {
namespace {

void Add(ByteSums& totals, const ByteSums& sums) {
  totals.All += sums.All;
  totals.Even += sums.Even;
  totals.Third += sums.Third;
}

bool IsTrailer(std::string_view line) { return !line.empty() && line[0] == '$'; }

// The record's date column is ten characters wide: a numeric date always fits
// it whole, where a locale's short form may not ("12 Dec 2026" lost its last digit).
QString ShortDate(const QDate& date) { return date.toString("dd.MM.yyyy"); }

// Moves a damaged file out of the way under a name nothing else uses.
bool PutAside(const QString& path) {
  for (int n = 1;; ++n) {
    const QString aside = path + ".damaged" + QString::number(n);
    if (!QFileInfo::exists(aside)) return QFile::rename(path, aside);
  }
}

std::vector<std::string> RecordLines(const QString& path, int records) {
  std::vector<std::string> lines = *ReadRecordLines(path);
  lines.resize(static_cast<std::size_t>(records));
  return lines;
}

}  // namespace

QString HistoryFilePath(const QString& programFolder, int number) {
  return QDir(programFolder)
      .filePath(QString("%1/Vantor_I%2.hst").arg(HistoryFolderName).arg(number, 4, 10, QChar('0')));
}

HistoryFileCheck CheckHistoryFile(const QString& path) {
  HistoryFileCheck check;
  const auto lines = ReadRecordLines(path);
  if (!lines) return check;
  ByteSums totals;
  for (std::size_t i = 0; i < lines->size(); ++i) {
    const std::string& line = (*lines)[i];
    if (line.size() < HistoryRecordLength) return check;
    Add(totals, HistoryLineSums(line));
    if (!IsTrailer(line)) {
      ++check.Records;
      continue;
    }
    const bool totalsMatch = i + 1 < lines->size() && (*lines)[i + 1].size() >= TotalsLineLength &&
                             Columns((*lines)[i + 1], 1, TotalsLineLength) == TotalsLine(totals);
    check.Intact = totalsMatch;
    if (totalsMatch) check.Date = ShortDate(QFileInfo(path).lastModified().date());
    return check;
  }
  return check;
}

QString SaveHistory(const QString& programFolder, const std::vector<HisStr>& entries,
                    const QDateTime& savedAt) {
  const QString folder = QDir(programFolder).filePath(HistoryFolderName);
  if (!QDir().mkpath(folder)) return SaveHistoryMessage();
  // Choosing the file and writing it is one step for copies of the game sharing the folder.
  const RecordLock lock(QDir(folder).filePath(HistoryFolderName));
  if (!lock.Held()) return SaveHistoryMessage();
  std::vector<std::string> lines;
  QString path;
  for (int number = 1; number <= LastHistoryFile && path.isEmpty(); ++number) {
    const QString candidate = HistoryFilePath(programFolder, number);
    const HistoryFileCheck check = CheckHistoryFile(candidate);
    if (check.Intact && check.Records >= HistoryFileRecords) continue;
    if (check.Intact) lines = RecordLines(candidate, check.Records);
    if (!check.Intact && QFileInfo::exists(candidate) && !PutAside(candidate)) {
      return SaveHistoryMessage();
    }
    path = candidate;
  }
  if (path.isEmpty()) return SaveHistoryMessage();

  const std::string time = savedAt.time().toString("hh:mm").toStdString();
  const std::string date = ToRecordBytes(ShortDate(savedAt.date()));
  for (const HisStr& entry : entries) lines.push_back(HistoryRecord(entry, time, date));
  lines.push_back(TrailerLine());
  ByteSums totals;
  for (const std::string& line : lines) Add(totals, HistoryLineSums(line));
  lines.push_back(TotalsLine(totals));

  return WriteRecordFile(path, lines) ? QString() : SaveHistoryMessage();
}

std::vector<HistoryFileItem> ListHistoryFiles(const QString& programFolder) {
  std::vector<HistoryFileItem> files;
  for (int number = 1; number <= LastHistoryFile; ++number) {
    const HistoryFileCheck check = CheckHistoryFile(HistoryFilePath(programFolder, number));
    if (!check.Intact) break;
    files.push_back({number, check.Date, check.Records});
  }
  return files;
}

std::vector<HistoryRow> ReadHistoryFile(const QString& programFolder, int number) {
  std::vector<HistoryRow> rows;
  const auto lines = ReadRecordLines(HistoryFilePath(programFolder, number));
  if (!lines) return rows;
  for (const std::string& line : *lines) {
    if (IsTrailer(line) || line.size() < HistoryRecordLength) break;
    const auto column = [&](std::size_t first, std::size_t last) {
      return FromRecordBytes(Columns(line, first, last)).trimmed();
    };
    rows.push_back({column(1, 5), column(6, 15), column(16, 66), column(67, 69), column(70, 79),
                    column(80, 89), KindOfLetter(line[89])});
  }
  return rows;
}

}  // namespace vantor
