#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>

namespace vantor::pictures {

// The pack's path in the program's folder, its parent or the installed data; "" when none has
// it.
QString FindPack(const QString& file);
bool PackAvailable(const QString& file);

// A pack file read whole into memory: its pictures are copied out by name and
// the pack is closed again when the object goes.
class ResourcePack {
 public:
  // Null when the file is in neither folder or is no whole resource file.
  static std::unique_ptr<ResourcePack> Open(const QString& file);
  ~ResourcePack();
  ResourcePack(const ResourcePack&) = delete;
  ResourcePack& operator=(const ResourcePack&) = delete;

  bool Contains(const QString& name) const;
  // Null when the pack has no such picture; else ready to draw
  // (premultiplied ARGB).
  QImage Picture(const QString& name) const;
  QByteArray Data(const QString& name) const;

 private:
  ResourcePack(QByteArray data, QString root);
  QString Path(const QString& name) const;

  QByteArray data_;
  QString root_;
};

}  // namespace vantor::pictures
