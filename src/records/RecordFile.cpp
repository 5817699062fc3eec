#include "RecordFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "Cp1251.h"

namespace vantor {

std::optional<std::vector<std::string>> ReadRecordLines(const QString& path) {
  // Opening a FIFO or a device would wait for ever, or read without end.
  if (!QFileInfo(path).isFile()) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  std::vector<std::string> lines;
  qsizetype start = 0;
  while (start < bytes.size()) {
    qsizetype end = bytes.indexOf('\n', start);
    const qsizetype next = end < 0 ? bytes.size() : end + 1;
    if (end < 0) end = bytes.size();
    if (end > start && bytes[end - 1] == '\r') --end;
    lines.emplace_back(bytes.constData() + start, static_cast<std::size_t>(end - start));
    start = next;
  }
  return lines;
}

bool IsReplaceable(const QString& path) {
  const QFileInfo file(path);
  if (file.exists() && !file.isWritable()) return false;
  const QFileInfo folder(file.absolutePath());
  return folder.isDir() && folder.isWritable();
}

bool WriteRecordFile(const QString& path, const std::vector<std::string>& lines, bool ownerOnly) {
  const QFileInfo old(path);
  if (old.exists() && !old.isWritable()) return false;
  QByteArray bytes;
  for (const std::string& line : lines) {
    bytes.append(line.data(), static_cast<qsizetype>(line.size()));
    bytes.append("\r\n");
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (ownerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
    file.cancelWriting();
    return false;
  }
  // QSaveFile::commit renames even when its own final flush fails (a full
  // disk), which would put a cut-off file in place: flush first and check.
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

QString FromRecordBytes(std::string_view bytes) {
  return QString::fromStdString(Cp1251ToUtf8(bytes));
}

std::string ToRecordBytes(const QString& text) { return Utf8ToCp1251(text.toStdString()); }

}  // namespace vantor
