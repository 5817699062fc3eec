#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include "LocalServer.h"
#include "OneAtATime.h"
#include "OnlineMusic.h"
#include "Radio.h"
#include "RadioFolder.h"

namespace vantor::radio {
namespace {

QByteArray PlaylistOf(int tracks) {
  QByteArray document;
  for (int i = 1; i <= tracks; ++i) document += "Band~Track_" + QByteArray::number(i) + ".mp3\r\n";
  return document;
}

// A player whose playlist came from a server on 127.0.0.1, or from none.
class Player {
 public:
  explicit Player(const QUrl& server) {
    music_.StartOnlineMusic(server);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !music_.Fetching(); }, 20000));
  }
  OnlineMusic& Music() { return music_; }

 private:
  OnlineMusic music_;
};

TEST(OnlineMusicOffer, NeedsMoreThanFourTracks) {
  for (const int count : {0, 1, 4, 5, 12}) {
    LocalServer server("/musik/_playlist.html", PlaylistOf(count));
    Player player(server.Address());
    EXPECT_EQ(player.Music().Offered(), count > 4) << count << " tracks";
    EXPECT_EQ(int(player.Music().Tracks().size()), count);
  }
}

TEST(OnlineMusicOffer, NeedsTheService) {
  LocalServer server("/elsewhere", PlaylistOf(8));
  EXPECT_FALSE(Player(server.Address()).Music().Offered());
  EXPECT_FALSE(Player(QUrl()).Music().Offered());
}

TEST(OnlineMusicOffer, StartsTunedAtHalfVolumeAndSilent) {
  LocalServer server("/musik/_playlist.html", PlaylistOf(6));
  Player player(server.Address());
  OnlineMusic& music = player.Music();
  ASSERT_TRUE(music.Offered());
  EXPECT_EQ(music.Volume(), 50);
  EXPECT_FALSE(music.Playing());
  EXPECT_TRUE(music.Hint().startsWith("Band  :  Track ")) << music.Hint().toStdString();
}

class OfferedMusic : public testing::Test {
 protected:
  LocalServer server_{"/musik/_playlist.html", PlaylistOf(6)};
  Player player_{server_.Address()};
  OnlineMusic& music_ = player_.Music();
};

TEST_F(OfferedMusic, VolumeClicksStayWithinTheirLimits) {
  for (int i = 0; i < 12; ++i) music_.VolumeClick(50);
  EXPECT_EQ(music_.Volume(), 100);
  music_.VolumeClick(30);  // the middle, where the number is written
  EXPECT_EQ(music_.Volume(), 100);
  music_.VolumeClick(35);
  EXPECT_EQ(music_.Volume(), 100);
  music_.VolumeClick(25);
  EXPECT_EQ(music_.Volume(), 95);
  for (int i = 0; i < 25; ++i) music_.VolumeClick(3);
  EXPECT_EQ(music_.Volume(), 0);
  music_.VolumeClick(34);
  EXPECT_EQ(music_.Volume(), 0);
  music_.VolumeClick(35);
  EXPECT_EQ(music_.Volume(), 5);
}

TEST_F(OfferedMusic, NextPlaysAnotherTrack) {
  for (int i = 0; i < 20; ++i) {
    const Track before = music_.Current();
    music_.Next();
    EXPECT_NE(music_.Current(), before);
    EXPECT_TRUE(music_.Playing());
  }
}

TEST_F(OfferedMusic, PlayPauseToggles) {
  QSignalSpy started(&music_, &OnlineMusic::Started);
  music_.PlayPause();
  EXPECT_TRUE(music_.Playing());
  EXPECT_EQ(started.count(), 1);
  music_.PlayPause();
  EXPECT_FALSE(music_.Playing());
  EXPECT_EQ(started.count(), 1);
}

TEST_F(OfferedMusic, RadioAndMusicNeverPlayTogether) {
  RadioFolder folder;
  folder.InstallPack();
  folder.WriteList(QDir(folder.Program()).filePath("QelRadio.rad"),
                   {"RUS#STAT001#First#Russian Federation#http://127.0.0.1:1/a#LOGO1"});
  Radio radio;
  radio.StartRadio(false, QUrl());
  KeepApart(radio, music_);
  music_.PlayPause();
  radio.Switch(true);
  EXPECT_FALSE(music_.Playing());
  music_.PlayPause();
  EXPECT_FALSE(radio.State().On);
  EXPECT_FALSE(radio.Stream().Playing());
  radio.Switch(true);
  music_.Next();
  EXPECT_FALSE(radio.State().On);
  EXPECT_TRUE(music_.Playing());
}

}  // namespace
}  // namespace vantor::radio
