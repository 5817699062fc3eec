// The music player heard through a private sound server, its playlist and
// tracks served on 127.0.0.1.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "LocalServer.h"
#include "OnlineMusic.h"
#include "PrivateSoundServer.h"

namespace vantor::radio {
namespace {

// Two seconds of the test tone.
QByteArray ShortTrack() {
  QFile file(TEST_TONE_MP3);
  return file.open(QIODevice::ReadOnly) ? file.readAll().left(file.size() / 15) : QByteArray();
}

class MusicHeard : public PrivateSoundServer {
 protected:
  void SetUp() override {
    PrivateSoundServer::SetUp();
    if (IsSkipped()) return;
    QByteArray playlist;
    for (int i = 1; i <= 5; ++i) {
      const QByteArray file = "Band~Track_" + QByteArray::number(i) + ".mp3";
      server_.Add("/musik/" + file, ShortTrack());
      playlist += file + "\n";
    }
    server_.Add("/musik/_playlist.html", playlist);
    music_.StartOnlineMusic(server_.Address());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !music_.Fetching(); }, 20000));
    ASSERT_TRUE(music_.Offered());
  }

  // The tracks asked of the server so far.
  qsizetype TracksAsked() const {
    qsizetype asked = 0;
    for (const QByteArray& path : server_.Requests()) asked += path.endsWith(".mp3");
    return asked;
  }

  LocalServer server_{"/", "Vantor"};
  OnlineMusic music_;
};

TEST_F(MusicHeard, TrackPlaysToItsEndAndTheNextFollows) {
  music_.PlayPause();
  ASSERT_TRUE(Eventually([] { return LoudestHeard() > 1000; }, 20000));
  const Track first = music_.Current();
  const qsizetype asked = TracksAsked();
  ASSERT_TRUE(Eventually([&] { return !(music_.Current() == first); }, 15000));
  EXPECT_TRUE(music_.Playing());
  EXPECT_TRUE(Eventually([&] { return TracksAsked() > asked; }, 5000));
  LoudestHeard();
  EXPECT_TRUE(Eventually([] { return LoudestHeard() > 1000; }, 10000));
}

TEST_F(MusicHeard, PauseFallsSilent) {
  music_.PlayPause();
  ASSERT_TRUE(Eventually([] { return LoudestHeard() > 1000; }, 20000));
  music_.PlayPause();
  Eventually([] { return false; }, 700);
  LoudestHeard();
  EXPECT_FALSE(Eventually([] { return LoudestHeard() > 100; }, 1000));
}

}  // namespace
}  // namespace vantor::radio
