#include "PackWriter.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>

namespace vantor::art {
namespace {

QString Extension(const QByteArray& bytes) {
  if (bytes.startsWith("\x89PNG")) return QStringLiteral(".png");
  if (bytes.startsWith("GIF8")) return QStringLiteral(".gif");
  return QStringLiteral(".jpg");
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    std::fprintf(stderr, "vantor-packs: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

bool WritePack(const PictureList& list, const QString& folder, const QString& pack, const QString& prefix) {
  const QDir dir(folder);
  if (!dir.mkpath(pack)) {
    std::fprintf(stderr, "vantor-packs: cannot make %s/%s\n", qPrintable(folder), qPrintable(pack));
    return false;
  }
  QString qrc;
  QTextStream out(&qrc);
  out << "<RCC>\n  <qresource prefix=\"" << prefix << "\">\n";
  for (const PackEntry& entry : list) {
    const QByteArray bytes = entry.Encode();
    if (bytes.isEmpty()) {
      std::fprintf(stderr, "vantor-packs: %s drew nothing\n", qPrintable(entry.Name));
      return false;
    }
    const QString file = pack + "/" + entry.Name + Extension(bytes);
    if (!WriteFile(dir.filePath(file), bytes)) return false;
    out << "    <file alias=\"" << entry.Name << "\">" << file << "</file>\n";
  }
  out << "  </qresource>\n</RCC>\n";
  out.flush();
  return WriteFile(dir.filePath(pack + ".qrc"), qrc.toUtf8());
}

}  // namespace vantor::art
