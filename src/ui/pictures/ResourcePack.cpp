#include "ResourcePack.h"

#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <atomic>

#include "PackStructure.h"
#include "ProgramFolder.h"

namespace vantor::pictures {

QString FindPack(const QString& file) { return FindDataFile(file); }

bool PackAvailable(const QString& file) { return !FindPack(file).isEmpty(); }

std::unique_ptr<ResourcePack> ResourcePack::Open(const QString& file) {
  QFile pack(FindPack(file));
  if (pack.fileName().isEmpty() || !pack.open(QIODevice::ReadOnly)) return nullptr;
  QByteArray data = pack.readAll();
  pack.close();
  if (!PackStructureSound(
          std::string_view(data.constData(), static_cast<std::size_t>(data.size())))) {
    return nullptr;
  }
  // Every opened pack gets its own root, so two packs never mix their names.
  static std::atomic<int> opened{0};
  const QString root = QStringLiteral("/vantor/pack%1").arg(++opened);
  std::unique_ptr<ResourcePack> result(new ResourcePack(std::move(data), root));
  if (!QResource::registerResource(reinterpret_cast<const uchar*>(result->data_.constData()),
                                   root)) {
    result->root_.clear();
    return nullptr;
  }
  return result;
}

ResourcePack::ResourcePack(QByteArray data, QString root)
    : data_(std::move(data)), root_(std::move(root)) {}

ResourcePack::~ResourcePack() {
  if (!root_.isEmpty())
    QResource::unregisterResource(reinterpret_cast<const uchar*>(data_.constData()), root_);
}

QString ResourcePack::Path(const QString& name) const { return ":" + root_ + "/" + name; }

bool ResourcePack::Contains(const QString& name) const { return QFileInfo::exists(Path(name)); }

QImage ResourcePack::Picture(const QString& name) const {
  QImage picture(Path(name));
  return picture.isNull() ? picture : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QByteArray ResourcePack::Data(const QString& name) const {
  QFile file(Path(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace vantor::pictures
