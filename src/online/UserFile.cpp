#include "UserFile.h"

#include <QFile>
#include <QFileInfo>

#include "AccountRecordRules.h"
#include "NameCheck.h"
#include "ProgramFolder.h"
#include "RecordFile.h"

namespace vantor::online {
namespace {

constexpr char FileHeading[] = "Qel User File";

}  // namespace

QString UserFilePath() { return SharedFile(UserFileName); }

bool UserFileExists() { return QFileInfo(UserFilePath()).isFile(); }

std::optional<SavedLogin> ReadUserFile() {
  const auto lines = ReadRecordLines(UserFilePath());
  if (!lines || lines->size() < 3 || (*lines)[0] != FileHeading) return std::nullopt;
  SavedLogin login{FromRecordBytes((*lines)[1]).toStdString(), DecipherPassword((*lines)[2])};
  if (!IsValidName(login.Nick, NickLimit) || login.Password.empty()) return std::nullopt;
  return login;
}

bool WriteUserFile(const SavedLogin& login) {
  return WriteRecordFile(UserFilePath(),
                         {FileHeading, ToRecordBytes(QString::fromStdString(login.Nick)),
                          EncipherPassword(login.Password)},
                         true);
}

bool DeleteUserFile() {
  const QString path = UserFilePath();
  return !QFileInfo::exists(path) || QFile::remove(path);
}

}  // namespace vantor::online
