// The radio heard through a private sound server, its stations served on
// 127.0.0.1. Each case runs in a process of its own (Qt meets the sound server
// once per process); run by hand, use --gtest_filter.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "LocalServer.h"
#include "PrivateSoundServer.h"
#include "Radio.h"
#include "RadioFolder.h"

namespace vantor::radio {
namespace {

QByteArray Tone() {
  QFile file(TEST_TONE_MP3);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The loudest sample heard over the next `ms` milliseconds.
int LoudestOver(int ms, const std::function<int()>& loudestHeard) {
  int loudest = 0;
  Eventually(
      [&] {
        loudest = std::max(loudest, loudestHeard());
        return false;
      },
      ms);
  return loudest;
}

class RadioHeard : public PrivateSoundServer {
 protected:
  void SetUp() override {
    PrivateSoundServer::SetUp();
    if (IsSkipped()) return;
    folder_.InstallPack();
    const QByteArray first = first_.Address().toEncoded(), second = second_.Address().toEncoded();
    folder_.WriteList(
        QDir(folder_.Program()).filePath("QelRadio.rad"),
        {"RUS#STAT001#First#Russian Federation#" + first.toStdString() + "/tone.mp3#LOGO1",
         "USA#STAT002#Second#USA#" + second.toStdString() + "/tone.mp3#LOGO2",
         "UK0#STAT003#Missing#United Kingdom#" + first.toStdString() + "/missing.mp3#LOGO3"});
    radio_.StartRadio(false, QUrl());
    ASSERT_TRUE(radio_.Available());
    radio_.SelectStation("STAT001");
  }

  int Loudest(int ms) {
    return LoudestOver(ms, [] { return LoudestHeard(); });
  }
  // Waits until the radio is heard at all: the recorder connects in its own time.
  bool Heard() {
    return Eventually([] { return LoudestHeard() > 1000; }, 20000);
  }

  LocalServer first_{"/tone.mp3", Tone()};
  LocalServer second_{"/tone.mp3", Tone()};
  RadioFolder folder_;
  Radio radio_;
};

TEST_F(RadioHeard, PlaysWhileOnAndFallsSilentWhenOff) {
  radio_.Switch(true);
  ASSERT_TRUE(Heard());
  radio_.Switch(false);
  Loudest(700);  // what was under way when it was switched off
  EXPECT_LT(Loudest(1000), 100);
  EXPECT_FALSE(radio_.State().On);
}

TEST_F(RadioHeard, VolumeChangesTheLevel) {
  for (int i = 0; i < 7; ++i) radio_.StepVolume(+1);
  ASSERT_EQ(radio_.State().Volume, 100);
  radio_.Switch(true);
  ASSERT_TRUE(Heard());
  const int loud = Loudest(1500);
  for (int i = 0; i < 8; ++i) radio_.StepVolume(-1);
  ASSERT_EQ(radio_.State().Volume, 20);
  Loudest(700);
  const int quiet = Loudest(1500);
  EXPECT_GT(quiet, 300);
  EXPECT_GT(loud, quiet * 3) << "loud " << loud << ", quiet " << quiet;
}

TEST_F(RadioHeard, AnotherCountrySwitchesTheStation) {
  radio_.Switch(true);
  ASSERT_TRUE(Heard());
  EXPECT_TRUE(second_.Requests().isEmpty());
  ASSERT_TRUE(radio_.ChooseCountry(12));
  EXPECT_EQ(radio_.State().Current.Name, "Second");
  ASSERT_TRUE(Eventually([&] { return !second_.Requests().isEmpty(); }, 10000));
  LoudestHeard();
  EXPECT_GT(Loudest(2000), 1000);
}

TEST_F(RadioHeard, MissingStreamIsSilenceWithTheRadioStillOn) {
  radio_.SelectStation("STAT003");
  radio_.Switch(true);
  ASSERT_TRUE(Eventually([&] { return radio_.Stream().Failed(); }, 10000));
  EXPECT_LT(Loudest(1500), 100);
  EXPECT_TRUE(radio_.State().On);
  // And the next station plays as if nothing had happened.
  radio_.SelectStation("STAT001");
  EXPECT_TRUE(Heard());
}

TEST_F(RadioHeard, StreamBreakingOffLeavesTheRadioWorking) {
  // Six seconds of sound before the stream breaks off: long enough to be heard even when the
  // recorder is slow to connect on a busy machine.
  LocalServer cut("/tone.mp3", Tone().left(Tone().size() / 5));
  folder_.WriteList(QDir(folder_.Program()).filePath("QelRadio.rad"),
                    {"RUS#STAT004#Cut#Russian Federation#" +
                     cut.Address().toString().toStdString() + "/tone.mp3#LOGO4"});
  radio_.SelectStation("STAT004");
  radio_.Switch(true);
  ASSERT_TRUE(Heard());
  EXPECT_TRUE(
      Eventually([&] { return radio_.Stream().Ended() || radio_.Stream().Failed(); }, 20000));
  EXPECT_TRUE(radio_.State().On);
  radio_.Switch(false);
  radio_.Switch(true);
  EXPECT_TRUE(Heard());
}

}  // namespace
}  // namespace vantor::radio
