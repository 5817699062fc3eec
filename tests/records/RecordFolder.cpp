#include "RecordFolder.h"

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <csignal>

namespace vantor::testing_support {
// The program's folder one down, so that the files the game shares with
// others in the folder above stay inside the temporary folder too.
RecordFolder::RecordFolder() {
  if (qEnvironmentVariableIsSet("VANTOR_HOME")) oldHome_ = qgetenv("VANTOR_HOME");
  QDir(dir_.path()).mkpath("program");
  qputenv("VANTOR_HOME", Folder().toUtf8());
}

RecordFolder::~RecordFolder() {
  if (oldHome_) {
    qputenv("VANTOR_HOME", *oldHome_);
  } else {
    qunsetenv("VANTOR_HOME");
  }
}

QString RecordFolder::Folder() const { return QDir(dir_.path()).filePath("program"); }

QString RecordFolder::Path(const QString& name) const { return QDir(Folder()).filePath(name); }

void RecordFolder::Write(const QString& name, const QByteArray& bytes) const {
  const QString path = Path(name);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

QByteArray RecordFolder::Read(const QString& name) const {
  QFile file(Path(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList RecordFolder::Entries() const {
  return QDir(Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

void SetWritable(const QString& path, bool writable) {
  QFileDevice::Permissions mode = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
  if (QFileInfo(path).isDir()) mode |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
  if (writable) mode |= QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
  QFile::setPermissions(path, mode);
}

FileSizeLimit::FileSizeLimit(long bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  oldLimit_ = limit.rlim_cur;
  // Past the limit the kernel sends SIGXFSZ, which would end the test.
  oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = static_cast<rlim_t>(oldLimit_);
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, oldHandler_);
}

}  // namespace vantor::testing_support
