// The music player heard through a private sound server, its playlist and
// tracks served by vantor-service on 127.0.0.1.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "OnlineMusic.h"
#include "PrivateSoundServer.h"
#include "RunningService.h"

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
    ASSERT_TRUE(service_.Started());
    for (int i = 1; i <= 5; ++i) {
      QFile track(QDir(service_.DataFolder()).filePath(QString("musik/Band~Track_%1.mp3").arg(i)));
      ASSERT_TRUE(track.open(QIODevice::WriteOnly));
      track.write(ShortTrack());
    }
    music_.StartOnlineMusic(service_.Address());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !music_.Fetching(); }, 20000));
    ASSERT_TRUE(music_.Offered());
  }

  QTemporaryDir store_;
  RunningService service_{store_.filePath("service.sqlite")};
  OnlineMusic music_;
};

TEST_F(MusicHeard, TrackPlaysToItsEndAndTheNextFollows) {
  music_.PlayPause();
  ASSERT_TRUE(Eventually([] { return LoudestHeard() > 1000; }, 20000));
  const Track first = music_.Current();
  ASSERT_TRUE(Eventually([&] { return !(music_.Current() == first); }, 15000));
  EXPECT_TRUE(music_.Playing());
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
