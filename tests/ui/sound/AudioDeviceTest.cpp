// The real sound device. Qt connects to the sound server once per process, so
// ctest runs every case in a process of its own; run by hand, use --gtest_filter.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "AudioDevice.h"
#include "PrivateSoundServer.h"

namespace vantor {
namespace {

QByteArray Effect(const char* name) {
  QFile file(QString(":/sounds/") + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(PrivateSoundServer, EffectIsHeardAndMelodyPlaysUntilStopped) {
  AudioDevice device;
  // The recorder connects in its own time: play until the device is heard at all.
  ASSERT_TRUE(Eventually(
      [&] {
        device.PlayClip(Effect("STimerA"), true);
        return LoudestHeard() > 1000;
      },
      20000));

  device.PlayClip(Effect("WKoGood"), true);
  EXPECT_TRUE(Eventually([] { return LoudestHeard() > 32767 / 3; }, 5000));

  QTemporaryDir folder;
  QFile song(folder.filePath("song.mid"));
  ASSERT_TRUE(song.open(QIODevice::WriteOnly));
  song.write(Effect("MidiSong"));
  song.close();
  device.OpenMelody(song.fileName());
  device.StartMelody();
  EXPECT_TRUE(device.MelodyPlaying());
  EXPECT_TRUE(Eventually([] { return LoudestHeard() > 32767 / 10; }, 60000));
  device.StopMelody();
  EXPECT_TRUE(Eventually([&] { return !device.MelodyPlaying(); }, 5000));
  QThread::msleep(500);
  LoudestHeard();
  QThread::msleep(500);
  EXPECT_LT(LoudestHeard(), 100);
}

// No sound server at all: everything plays nowhere and nothing hangs.
TEST(NoSoundServer, GameGoesOnSilently) {
  QTemporaryDir home;
  qputenv("HOME", home.path().toLocal8Bit());
  qputenv("PULSE_SERVER", ("unix:" + home.filePath("no-server")).toLocal8Bit());
  AudioDevice device;
  for (const char* name : {"WHodsDo", "WDing_1", "WKoGood"}) device.PlayClip(Effect(name), true);
  device.PlayClip("not a sound", true);
  QFile song(home.filePath("song.mid"));
  ASSERT_TRUE(song.open(QIODevice::WriteOnly));
  song.write(Effect("MidiSong"));
  song.close();
  device.OpenMelody(song.fileName());
  device.StartMelody();
  device.StopMelody();
  EXPECT_FALSE(device.MelodyPlaying());
}

}  // namespace
}  // namespace vantor
