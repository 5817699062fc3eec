#include "ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace vantor {

QString ProgramFolder() {
  const QString home = qEnvironmentVariable("VANTOR_HOME");
  if (!home.isEmpty()) return QDir(home).absolutePath();
  return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

QString ProgramFile(const QString& name) { return QDir(ProgramFolder()).filePath(name); }

QString SharedFile(const QString& name) {
  QDir folder(ProgramFolder());
  folder.cdUp();
  return folder.filePath(name);
}

QString ConfiguredValue(const QString& key) {
  // Reading a FIFO put in the file's place would hang the game.
  if (!QFileInfo(ProgramFile(ConfigFileName)).isFile()) return {};
  const QSettings config(ProgramFile(ConfigFileName), QSettings::IniFormat);
  return config.value(key).toString();
}

QUrl ConfiguredAddress(const QString& key) { return QUrl(ConfiguredValue(key)); }

}  // namespace vantor
