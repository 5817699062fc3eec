#include "PackFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "PictureNotice.h"
#include "TextCatalogue.h"

PackFolder::PackFolder() : oldHome_(qgetenv("VANTOR_HOME")) {
  vantor::SetLanguage(0);
  QDir(root_.path()).mkpath("program");
  qputenv("VANTOR_HOME", Program().toUtf8());
  vantor::pictures::SetNoticeSink([this](const QString& line) { notices_.append(line); });
}

PackFolder::~PackFolder() {
  vantor::pictures::SetNoticeSink(nullptr);
  if (oldHome_.isEmpty())
    qunsetenv("VANTOR_HOME");
  else
    qputenv("VANTOR_HOME", oldHome_);
}

QString PackFolder::Program() const { return root_.filePath("program"); }
QString PackFolder::Parent() const { return root_.path(); }

void LinkBuiltPack(const QString& pack, const QString& folder) {
  const QString from = QDir(VANTOR_BUILT_PACKS).filePath(pack);
  ASSERT_TRUE(QFile::link(from, QDir(folder).filePath(pack))) << from.toStdString();
}

QByteArray BuiltPackBytes(const QString& pack) {
  QFile file(QDir(VANTOR_BUILT_PACKS).filePath(pack));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PackFolder::Install(const QString& pack, bool inParent) const {
  LinkBuiltPack(pack, inParent ? Parent() : Program());
}
