#include "RadioFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

RadioFolder::RadioFolder() : oldHome_(qgetenv("VANTOR_HOME")) {
  QDir(root_.path()).mkpath("program");
  qputenv("VANTOR_HOME", Program().toUtf8());
}

RadioFolder::~RadioFolder() {
  if (oldHome_.isEmpty())
    qunsetenv("VANTOR_HOME");
  else
    qputenv("VANTOR_HOME", oldHome_);
}

void RadioFolder::InstallPack() const {
  ASSERT_TRUE(QFile::copy(TEST_RADIO_PACK, QDir(Program()).filePath("QelRadio02.dll")));
}

void RadioFolder::Write(const QString& path, const QByteArray& bytes) const {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
}

void RadioFolder::WriteList(const QString& path, const std::vector<std::string>& lines) const {
  QByteArray bytes;
  for (const std::string& line : lines) bytes += QByteArray::fromStdString(line) + "\r\n";
  Write(path, bytes);
}
