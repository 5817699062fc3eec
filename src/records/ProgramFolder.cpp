#include "ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace vantor {

QString ProgramFolder() {
  const QString home = qEnvironmentVariable("VANTOR_HOME");
  if (!home.isEmpty()) return QDir(home).absolutePath();
  return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

QString ProgramFile(const QString& name) { return QDir(ProgramFolder()).filePath(name); }

}  // namespace vantor
