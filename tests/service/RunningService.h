#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// vantor-service started on a free port of 127.0.0.1 with its own temporary
// data and packs folders, stopped when the test ends.
class RunningService {
 public:
  // `store`: an SQLite file or a postgresql:// address.
  explicit RunningService(const QString& store);
  ~RunningService();
  bool Started() const { return port_ > 0; }
  QUrl Address() const;
  QString DataFolder() const { return data_.path(); }
  QString PacksFolder() const { return packs_.path(); }

 private:
  QTemporaryDir data_, packs_;
  QProcess process_;
  int port_ = 0;
};
