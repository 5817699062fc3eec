#include "ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

#include "ConfigValues.h"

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

QUrl ConfiguredAddress(const QString& key) {
  const std::string path = key.toStdString();
  const auto slash = path.find('/');
  return QUrl(ConfiguredValue(std::string_view(path).substr(0, slash),
                              std::string_view(path).substr(slash + 1)));
}

}  // namespace vantor
