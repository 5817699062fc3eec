// Feeds the pack structure check with anything at all. What it lets through
// is registered with Qt and every file of it read, as the game would, so the
// sanitizers catch any read outside the bytes that the check missed.

#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <cstdint>
#include <string_view>

#include "PackStructure.h"

namespace {

constexpr auto Root = "/fuzzed";

void ReadEveryFile() {
  QDirIterator files(QString(":") + Root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile file(files.next());
    if (file.open(QIODevice::ReadOnly)) file.readAll();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A copy of exactly `size` bytes, so that reading one past the end is caught.
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (!vantor::pictures::PackStructureSound(bytes)) return 0;
  const auto* start = reinterpret_cast<const uchar*>(bytes.data());
  if (!QResource::registerResource(start, Root)) return 0;
  ReadEveryFile();
  QResource::unregisterResource(start, Root);
  return 0;
}
