#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "ProgramFolder.h"
#include "QtPrinters.h"
#include "RecordFolder.h"
#include "TemporaryLeftovers.h"

namespace vantor {
namespace {

using testing_support::RecordFolder;

void Leave(const QString& path, const QDateTime& modified) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("half a record");
  file.flush();
  ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

TEST(TemporaryLeftoversTest, OnlyOurOwnOldTemporaryFilesGo) {
  RecordFolder folder;
  const QDateTime now = QDateTime::currentDateTime();
  const QDateTime hourAgo = now.addSecs(-3600);
  ASSERT_TRUE(QDir(folder.Folder()).mkdir(HistoryFolderName));
  const QString history = QString(HistoryFolderName) + "/";
  const QStringList gone = {"Vantor.clb.aB3xQ9", "Vantor.net.000000", "Vantor.ini.ZZzz11",
                            history + "Vantor_I0001.hst.k2LmN8",
                            history + "Vantor_I0012.hst.Qq1234"};
  const QStringList kept = {"Vantor.clb",
                            "Vantor.clb.lock",
                            "Vantor.clb.abc",
                            "Vantor.clb.aB3xQ9x",
                            "Other.clb.aB3xQ9",
                            "vantor.conf.aB3xQ9",
                            "Vantor.clbXaB3xQ9",
                            history + "Vantor_I0001.hst",
                            history + "Vantor_I0001.hst.damaged1",
                            history + "Notes.hst.k2LmN8"};
  for (const QString& name : gone + kept) Leave(folder.Path(name), hourAgo);
  const QString fresh = "Vantor.net.Fresh1";  // another copy may be writing it now
  Leave(folder.Path(fresh), now.addSecs(-5));

  RemoveTemporaryLeftovers(folder.Folder(), now);
  for (const QString& name : gone)
    EXPECT_FALSE(QFile::exists(folder.Path(name))) << name.toStdString();
  for (const QString& name : kept + QStringList{fresh})
    EXPECT_TRUE(QFile::exists(folder.Path(name))) << name.toStdString();
}

}  // namespace
}  // namespace vantor
