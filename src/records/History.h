#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

#include "HistoryRecord.h"

namespace vantor {

inline constexpr int HistoryFileRecords = 840;  // games per file
inline constexpr int LastHistoryFile = 9999;

// "History/Vantor_I0001.hst" and on, in the program's folder.
QString HistoryFilePath(const QString& programFolder, int number);

// What the check of one history file found.
struct HistoryFileCheck {
  bool Intact = false;  // there, whole, and every sum as written
  int Records = 0;
  QString Date;  // the file's date, dd.MM.yyyy
};
HistoryFileCheck CheckHistoryFile(const QString& path);

// Appends the entries to the first file that is intact and not yet full, or
// starts the first number that is missing or damaged. A damaged file is kept
// under another name (".damaged" and a number), never overwritten. Returns
// the message for a box when the history could not be written, else empty.
QString SaveHistory(const QString& programFolder, const std::vector<HisStr>& entries,
                    const QDateTime& savedAt = QDateTime::currentDateTime());

// The files the history window lists: numbers 1, 2, ... as long as they are intact.
struct HistoryFileItem {
  int Number = 0;
  QString Date;
  int Records = 0;
};
std::vector<HistoryFileItem> ListHistoryFiles(const QString& programFolder);

// One record as the history window shows it, padding trimmed.
struct HistoryRow {
  QString Time;
  QString Date;
  QString Player;
  QString Games;
  QString Result;
  QString Rating;
  HistoryKind Kind = HistoryKind::Local;
};
// The records of file `number`, read up to the trailer; none when the file cannot be read.
std::vector<HistoryRow> ReadHistoryFile(const QString& programFolder, int number);

}  // namespace vantor
