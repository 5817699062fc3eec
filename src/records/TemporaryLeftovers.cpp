#include "TemporaryLeftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "ProgramFolder.h"

namespace vantor {
namespace {

constexpr qint64 OldEnoughSeconds = 10 * 60;

void RemoveIn(const QString& folder, const QString& recordNames, const QDateTime& now) {
  // The six letters and digits of a temporary name after the record file's own name.
  const QRegularExpression leftover("^(" + recordNames + ")\\.[A-Za-z0-9]{6}$");
  const QDir dir(folder);
  for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
    if (leftover.match(file.fileName()).hasMatch() &&
        file.lastModified().secsTo(now) > OldEnoughSeconds) {
      QFile::remove(file.filePath());
    }
  }
}

}  // namespace

void RemoveTemporaryLeftovers(const QString& programFolder, const QDateTime& now) {
  const QString records = QStringList{SettingsFileName, ComputerClubFileName, LanClubFileName}
                              .replaceInStrings(".", "\\.")
                              .join('|');
  RemoveIn(programFolder, records, now);
  RemoveIn(QDir(programFolder).filePath(HistoryFolderName), "Vantor_I[0-9]{4}\\.hst", now);
}

}  // namespace vantor
