#include "ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "ConfigValues.h"

namespace vantor {
namespace {

QString ExecutableFolder() {
  return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

QString DataFolderOf(const QString& executableFolder) {
  const QString data = QDir::cleanPath(QDir(executableFolder).filePath(InstalledDataPath));
  return QFileInfo(data).isDir() ? data : QString();
}

}  // namespace

ProgramPlaces ChooseProgramPlaces(const QString& home, const QString& executableFolder,
                                  const QString& dataHome) {
  ProgramPlaces places{.Program = {}, .Installed = DataFolderOf(executableFolder)};
  if (!home.isEmpty()) {
    places.Program = QDir(home).absolutePath();
  } else if (places.Installed.isEmpty() && QFileInfo(executableFolder).isWritable()) {
    places.Program = QDir(executableFolder).absolutePath();
  } else {
    // Root may write into /usr/bin, yet an installed game never keeps records there.
    places.Program = QDir::cleanPath(dataHome + "/vantor/" + PlayerProgramFolderName);
  }
  return places;
}

ProgramPlaces CurrentProgramPlaces() {
  return ChooseProgramPlaces(qEnvironmentVariable("VANTOR_HOME"), ExecutableFolder(),
                             QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString ProgramFolder() { return CurrentProgramPlaces().Program; }

QString ProgramFile(const QString& name) { return QDir(ProgramFolder()).filePath(name); }

QString FindDataFile(const ProgramPlaces& places, const QString& name) {
  QStringList candidates = {QDir(places.Program).filePath(name),
                            QDir(places.Program).filePath("../" + name)};
  if (!places.Installed.isEmpty()) candidates.append(QDir(places.Installed).filePath(name));
  for (const QString& path : candidates) {
    if (QFileInfo(path).isFile()) return QDir::cleanPath(path);
  }
  return {};
}

QString FindDataFile(const QString& name) { return FindDataFile(CurrentProgramPlaces(), name); }

QString ShippedDataFolder() {
  const QString installed = CurrentProgramPlaces().Installed;
  return installed.isEmpty() ? ExecutableFolder() : installed;
}

bool PrepareProgramFolder(const ProgramPlaces& places) {
  if (QFileInfo(places.Program).isDir()) return true;
  if (!QDir().mkpath(places.Program)) return false;
  if (places.Installed.isEmpty()) return true;
  for (const char* club : {ComputerClubFileName, LanClubFileName}) {
    const QString copy = QDir(places.Program).filePath(club);
    // A copy keeps the installed file's read-only mode; the game rewrites its records.
    if (QFile::copy(QDir(places.Installed).filePath(club), copy))
      QFile::setPermissions(
          copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  }
  return true;
}

QString SharedFile(const QString& name) {
  QDir folder(ProgramFolder());
  folder.cdUp();
  return folder.filePath(name);
}

QUrl ConfiguredAddress(const QString& key) {
  const std::string path = key.toStdString();
  const auto slash = path.find('/');
  return QUrl(ConfiguredValue(std::string_view(path).substr(0, slash),
                              std::string_view(path).substr(slash + 1)));
}

}  // namespace vantor
