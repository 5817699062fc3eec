#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "MusicRoute.h"

namespace vantor::service {
namespace {

void Put(const QString& path, const QByteArray& bytes = "ID3") {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

class MusicFolder : public testing::Test {
 protected:
  QString Music(const QString& name = {}) const {
    return QDir(data_.filePath("musik")).filePath(name);
  }
  HttpReply Get(std::string_view file) const { return MusicReply(file, folders_); }

  QTemporaryDir data_, packs_;
  ServiceFolders folders_{data_.path().toStdString(), packs_.path().toStdString()};
};

TEST_F(MusicFolder, PlaylistNamesTheTracksInOrder) {
  EXPECT_EQ(Get("_playlist.html").Body, "");
  for (const char* name :
       {"b~Two.mp3", "a~One.mp3", "Оркестр~Вальс.mp3", "notes.txt", ".hidden.mp3"})
    Put(Music(name));
  QDir().mkpath(Music("folder.mp3"));
  const HttpReply playlist = Get("_playlist.html");
  EXPECT_EQ(playlist.Status, 200);
  EXPECT_EQ(playlist.Body, "a~One.mp3\nb~Two.mp3\nОркестр~Вальс.mp3\n");
  EXPECT_EQ(playlist.ContentType, "text/plain; charset=utf-8");
}

TEST_F(MusicFolder, ServesOnlyItsOwnTracks) {
  Put(Music("a~One.mp3"));
  Put(data_.filePath("secret.mp3"));
  Put(Music("notes.txt"));
  Put(Music(".hidden.mp3"));
  const HttpReply track = Get("a~One.mp3");
  EXPECT_EQ(track.Status, 200);
  EXPECT_EQ(QString::fromStdString(track.File), Music("a~One.mp3"));
  for (const char* refused : {"../secret.mp3", "..%2Fsecret.mp3", "notes.txt", ".hidden.mp3",
                              "missing.mp3", "", ".mp3", "sub/a~One.mp3", "a~One.mp3\n"}) {
    const HttpReply reply = Get(refused);
    EXPECT_EQ(reply.Status, 404) << refused;
    EXPECT_TRUE(reply.File.empty()) << refused;
  }
}

TEST_F(MusicFolder, SeededWithTheShippedTracksOnce) {
  Put(QDir(packs_.filePath("musik")).filePath("Band~Shipped.mp3"), "shipped");
  SeedMusicFolder(folders_);
  EXPECT_EQ(Get("_playlist.html").Body, "Band~Shipped.mp3\n");
  // The operator's choice stays: an emptied folder is not filled again.
  ASSERT_TRUE(QFile::remove(Music("Band~Shipped.mp3")));
  SeedMusicFolder(folders_);
  EXPECT_EQ(Get("_playlist.html").Body, "");
}

}  // namespace
}  // namespace vantor::service
