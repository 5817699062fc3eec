#include "PackWriter.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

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

// Drawing dominates the build of the packs: spread it over every core.
std::vector<QByteArray> EncodeAll(const PictureList& list) {
  std::vector<QByteArray> encoded(list.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < list.size(); i = next++) encoded[i] = list[i].Encode();
  };
  std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::thread& worker : workers) worker = std::thread(work);
  for (std::thread& worker : workers) worker.join();
  return encoded;
}

}  // namespace

bool WritePack(const PictureList& list, const QString& folder, const QString& pack,
               const QString& prefix) {
  const QDir dir(folder);
  if (!dir.mkpath(pack)) {
    std::fprintf(stderr, "vantor-packs: cannot make %s/%s\n", qPrintable(folder), qPrintable(pack));
    return false;
  }
  QString qrc;
  QTextStream out(&qrc);
  out << "<RCC>\n  <qresource prefix=\"" << prefix << "\">\n";
  const std::vector<QByteArray> encoded = EncodeAll(list);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const PackEntry& entry = list[i];
    const QByteArray& bytes = encoded[i];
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
