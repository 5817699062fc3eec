#include "RadioFiles.h"

#include <QDir>

#include "ProgramFolder.h"
#include "ResourcePack.h"

namespace vantor::radio {

QString RadioFile(const QString& name) {
  QDir folder(ProgramFolder());
  folder.cdUp();
  return folder.filePath(name);
}

QString DiskStationList() { return pictures::FindPack(DiskStationListFile); }

}  // namespace vantor::radio
