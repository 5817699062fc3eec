#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "LocalServer.h"
#include "PackDownload.h"
#include "PackFolder.h"
#include "ResourcePack.h"

namespace vantor::pictures {
namespace {

TEST(DownloadPackFiles, AreNumberedOneToNine) {
  EXPECT_EQ(DownloadPackFile(1), "QelCards06A.dll");
  EXPECT_EQ(DownloadPackFile(3), "QelBackG03.dll");
  EXPECT_EQ(DownloadPackFile(5), "QelRadio.rad");
  EXPECT_EQ(DownloadPackFile(7), "QelCVoice3.dll");
  EXPECT_EQ(DownloadPackFile(9), "QelCGraph1.dll");
  EXPECT_EQ(DownloadPackFile(0), "");
  EXPECT_EQ(DownloadPackFile(10), "");
}

TEST(DownloadPack, StoresThePackBesideTheProgramFolder) {
  PackFolder folder;
  const QByteArray pack = BuiltPackBytes("QelCGraph1.dll");
  LocalServer server("/downloads/progr/cards/QelCGraph1.dll", pack);
  EXPECT_FALSE(PackAvailable("QelCGraph1.dll"));
  EXPECT_TRUE(DownloadPack(9, server.Address(), 10000));
  EXPECT_EQ(server.Requests(), QList<QByteArray>{"/downloads/progr/cards/QelCGraph1.dll"});
  QFile stored(QDir(folder.Parent()).filePath("QelCGraph1.dll"));
  ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
  EXPECT_EQ(stored.readAll(), pack);
  EXPECT_TRUE(PackAvailable("QelCGraph1.dll"));
}

TEST(DownloadPack, APackCutShortNeverTakesThePlaceOfTheOldOne) {
  PackFolder folder;
  const QByteArray pack = BuiltPackBytes("QelCards06B.dll");
  const QString stored = QDir(folder.Parent()).filePath("QelCards06B.dll");
  for (const qsizetype length : {qsizetype{24}, pack.size() / 2}) {
    LocalServer server("/downloads/progr/cards/QelCards06B.dll", pack.left(length));
    EXPECT_FALSE(DownloadPack(2, server.Address(), 10000)) << length;
    EXPECT_FALSE(PackAvailable("QelCards06B.dll")) << length;
  }
  QFile old(stored);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("the old file");
  old.close();
  LocalServer server("/downloads/progr/cards/QelCards06B.dll", pack.left(24));
  EXPECT_FALSE(DownloadPack(2, server.Address(), 10000));
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "the old file");
}

TEST(DownloadPack, AFileThatIsNoResourcePackIsStoredAsItCame) {
  PackFolder folder;
  LocalServer server("/downloads/progr/cards/QelRadio.rad", "a station list");
  EXPECT_TRUE(DownloadPack(5, server.Address(), 10000));
  EXPECT_TRUE(PackAvailable("QelRadio.rad"));
}

TEST(DownloadPack, ServerAddressComesFromTheConfigurationFile) {
  PackFolder folder;
  LocalServer server("/files/downloads/progr/cards/QelCGraph1.dll",
                     BuiltPackBytes("QelCGraph1.dll"));
  QFile config(QDir(folder.Program()).filePath("vantor.conf"));
  ASSERT_TRUE(config.open(QIODevice::WriteOnly));
  config.write("[Downloads]\nServer=" + server.Address().toString().toUtf8() + "/files/\n");
  config.close();
  EXPECT_TRUE(DownloadPack(9));
  EXPECT_TRUE(PackAvailable("QelCGraph1.dll"));
}

TEST(DownloadPack, FailureLeavesNoFile) {
  PackFolder folder;
  LocalServer server("/downloads/progr/cards/QelCards06A.dll", "cards");
  EXPECT_FALSE(DownloadPack(2, server.Address(), 10000));  // the server has no QelCards06B.dll
  EXPECT_FALSE(PackAvailable("QelCards06B.dll"));
  EXPECT_FALSE(DownloadPack(1, QUrl(), 10000));  // nothing configured
  EXPECT_FALSE(DownloadPack(10, server.Address(), 10000));
  EXPECT_FALSE(PackAvailable("QelCards06A.dll"));
}

}  // namespace
}  // namespace vantor::pictures
