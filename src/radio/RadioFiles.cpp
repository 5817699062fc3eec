#include "RadioFiles.h"

#include "ProgramFolder.h"
#include "ResourcePack.h"

namespace vantor::radio {

QString RadioFile(const QString& name) { return SharedFile(name); }

QString DiskStationList() { return pictures::FindPack(DiskStationListFile); }

}  // namespace vantor::radio
