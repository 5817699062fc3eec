#include <gtest/gtest.h>

#include "CardCode.h"
#include "RecordingOutput.h"
#include "Sound.h"
#include "WavClip.h"

namespace vantor {
namespace {

using testing_support::RecordedSound;

class SoundSwitchTest : public testing::Test {
 protected:
  SoundSwitchTest() { QFile::copy(VOICE_PACK, sound_.Home() + "/QelCVoice3.dll"); }
  ~SoundSwitchTest() override { SetSoundOn(true); }

  RecordedSound sound_;
};

TEST_F(SoundSwitchTest, SoundOffSilencesEffectsButNotSpokenCards) {
  SetSoundOn(false);
  PlaySoundEffect("WHodsDo", true);
  EXPECT_TRUE(sound_.Output.Clips.empty());
  EXPECT_TRUE(SpeakCard(*CardFromAscii("Qh")));
  ASSERT_EQ(sound_.Output.Clips.size(), 1u);
  EXPECT_FALSE(sound_.Output.Clips[0].Wait);

  SetSoundOn(true);
  PlaySoundEffect("WHodsDo", true);
  PlaySoundEffect("WOpenFo", false);
  ASSERT_EQ(sound_.Output.Clips.size(), 3u);
  EXPECT_TRUE(sound_.Output.Clips[1].Wait);
  EXPECT_FALSE(sound_.Output.Clips[2].Wait);
}

TEST_F(SoundSwitchTest, UnknownEffectPlaysNothing) {
  PlaySoundEffect("WNoSuch", false);
  PlaySoundEffect("", true);
  EXPECT_TRUE(sound_.Output.Clips.empty());
}

// Every effect the table plays is built in as a short, audible, unclipped sound.
class EffectTest : public testing::TestWithParam<const char*> {
 protected:
  RecordedSound sound_;
};

TEST_P(EffectTest, IsBuiltInShortAudibleAndUnclipped) {
  PlaySoundEffect(GetParam(), false);
  ASSERT_EQ(sound_.Output.Clips.size(), 1u);
  const std::optional<WavClip> clip = ReadWav(sound_.Output.Clips[0].Wav);
  ASSERT_TRUE(clip.has_value());
  EXPECT_EQ(clip->Format.sampleFormat(), QAudioFormat::Int16);
  EXPECT_GT(clip->DurationMs(), 30);
  EXPECT_LT(clip->DurationMs(), 2500);
  const auto* samples = reinterpret_cast<const qint16*>(clip->Pcm.constData());
  int peak = 0;
  for (qsizetype i = 0; i < clip->Pcm.size() / 2; ++i)
    peak = std::max(peak, std::abs(int(samples[i])));
  EXPECT_GT(peak, 32767 / 4);       // well audible
  EXPECT_LT(peak, 32767 * 9 / 10);  // headroom, never clipped
}

INSTANTIATE_TEST_SUITE_P(TheSeventeen, EffectTest,
                         testing::Values("WOpenFo", "WWrongs", "WToMenK", "WTasoKo", "WDing_1",
                                         "WPlMore", "WHodsDo", "WSays40", "WKoGutX", "WKoBadX",
                                         "WKoGood", "WKoBads", "WFiBest", "WFiGood", "WFiBads",
                                         "STimerA", "STimerB"));

}  // namespace
}  // namespace vantor
