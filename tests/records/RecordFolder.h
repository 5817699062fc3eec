#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <optional>

namespace vantor::testing_support {

// A fresh program folder for one test: VANTOR_HOME points at it while the
// test runs, so nothing touches the user's own files.
class RecordFolder {
 public:
  RecordFolder();
  ~RecordFolder();

  QString Folder() const;
  QString Path(const QString& name) const;
  void Write(const QString& name, const QByteArray& bytes) const;
  QByteArray Read(const QString& name) const;
  // Names of everything in the folder, for spotting leftovers.
  QStringList Entries() const;

 private:
  QTemporaryDir dir_;
  std::optional<QByteArray> oldHome_;
};

// Makes a file or folder writable by everyone, or by no one. The record
// tests run as an ordinary user (see RecordsTestMain.cpp), so a read-only
// mode really stops them.
void SetWritable(const QString& path, bool writable);

// Lets no file grow beyond `bytes` while it lives: writes past the limit fail
// as they would on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(long bytes);
  ~FileSizeLimit();

 private:
  unsigned long long oldLimit_;
  void (*oldHandler_)(int);
};

}  // namespace vantor::testing_support
