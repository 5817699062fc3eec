#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "MelodyRenderer.h"

namespace vantor {
namespace {

class MelodyRendererTest : public testing::Test {
 protected:
  void SetUp() override {
    if (FindSoundFont().isEmpty()) GTEST_SKIP() << "no General MIDI sound font installed";
  }
  QString Write(const QString& name, const QByteArray& bytes) {
    QFile file(folder_.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }
  QTemporaryDir folder_;
};

TEST_F(MelodyRendererTest, BuiltInMelodyRendersToAMinuteOfUnclippedMusic) {
  QFile song(":/sounds/MidiSong");
  ASSERT_TRUE(song.open(QIODevice::ReadOnly));
  const QByteArray pcm = RenderMelody(Write("song.mid", song.readAll()), FindSoundFont());
  const qsizetype frames = pcm.size() / 4;
  EXPECT_GT(frames, 45 * MelodySampleRate);
  EXPECT_LT(frames, 90 * MelodySampleRate);
  const auto* samples = reinterpret_cast<const qint16*>(pcm.constData());
  int peak = 0;
  double energy = 0;
  for (qsizetype i = 0; i < frames * 2; ++i) {
    peak = std::max(peak, std::abs(int(samples[i])));
    energy += double(samples[i]) * samples[i];
  }
  EXPECT_LT(peak, 32767 * 3 / 4);
  EXPECT_GT(std::sqrt(energy / double(frames * 2)), 32767 * 0.03);  // music all along, not a blip
}

TEST_F(MelodyRendererTest, WhatIsNoMelodyRendersToNothing) {
  EXPECT_TRUE(RenderMelody(Write("bad.mid", "MThd but nothing more"), FindSoundFont()).isEmpty());
  EXPECT_TRUE(RenderMelody(folder_.filePath("missing.mid"), FindSoundFont()).isEmpty());
  EXPECT_TRUE(RenderMelody(Write("empty.mid", ""), FindSoundFont()).isEmpty());
}

TEST(MelodyRendererNoFontTest, NoSoundFontRendersToNothing) {
  QFile song(":/sounds/MidiSong");
  ASSERT_TRUE(song.open(QIODevice::ReadOnly));
  QTemporaryDir folder;
  QFile file(folder.filePath("song.mid"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(song.readAll());
  file.close();
  EXPECT_TRUE(RenderMelody(file.fileName(), folder.filePath("none.sf2")).isEmpty());
}

}  // namespace
}  // namespace vantor
