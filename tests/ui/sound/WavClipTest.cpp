#include <gtest/gtest.h>

#include <QtEndian>
#include <cctype>
#include <string>

#include "WavClip.h"

namespace vantor {
namespace {

QByteArray LittleEndian(quint32 value, int bytes) {
  QByteArray out;
  for (int i = 0; i < bytes; ++i) out.append(char((value >> (8 * i)) & 0xFF));
  return out;
}

QByteArray Chunk(const char* id, const QByteArray& body, quint32 declaredSize = 0) {
  return QByteArray(id) + LittleEndian(declaredSize ? declaredSize : quint32(body.size()), 4) +
         body;
}

QByteArray Format(int tag, int channels, int rate, int bits, int size = 16) {
  QByteArray body = LittleEndian(tag, 2) + LittleEndian(channels, 2) + LittleEndian(rate, 4) +
                    LittleEndian(rate * channels * bits / 8, 4) +
                    LittleEndian(channels * bits / 8, 2) + LittleEndian(bits, 2);
  body.resize(size, '\0');
  return Chunk("fmt ", body);
}

QByteArray Riff(const QByteArray& chunks) {
  return "RIFF" + LittleEndian(4 + chunks.size(), 4) + "WAVE" + chunks;
}

TEST(WavClipTest, ReadsMonoAndStereoPcm) {
  const auto mono =
      ReadWav(Riff(Format(1, 1, 44100, 16) + Chunk("data", QByteArray(44100 * 2, '\1'))));
  ASSERT_TRUE(mono.has_value());
  EXPECT_EQ(mono->Format.channelCount(), 1);
  EXPECT_EQ(mono->Format.sampleFormat(), QAudioFormat::Int16);
  EXPECT_EQ(mono->DurationMs(), 1000);

  const auto stereo =
      ReadWav(Riff(Format(1, 2, 22050, 8) + Chunk("data", QByteArray(2205 * 2, '\x80'))));
  ASSERT_TRUE(stereo.has_value());
  EXPECT_EQ(stereo->Format.sampleFormat(), QAudioFormat::UInt8);
  EXPECT_EQ(stereo->DurationMs(), 100);
}

TEST(WavClipTest, SkipsOtherChunksWithTheirPadding) {
  const QByteArray list = Chunk("LIST", "odd") + QByteArray(1, '\0');
  const auto clip =
      ReadWav(Riff(list + Format(1, 1, 8000, 16, 18) + list + Chunk("data", QByteArray(16, '\2'))));
  ASSERT_TRUE(clip.has_value());
  EXPECT_EQ(clip->Pcm, QByteArray(16, '\2'));
}

TEST(WavClipTest, RecordingCutShortPlaysItsWholeFrames) {
  const auto clip =
      ReadWav(Riff(Format(1, 2, 8000, 16) + Chunk("data", QByteArray(10, '\3'), 4000)));
  ASSERT_TRUE(clip.has_value());
  EXPECT_EQ(clip->Pcm.size(), 8);
}

struct BrokenCase {
  const char* What;
  QByteArray Wav;
};

class BrokenWavTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenWavTest, GivesNothing) {
  EXPECT_FALSE(ReadWav(GetParam().Wav).has_value()) << GetParam().What;
}

const QByteArray someData = Chunk("data", QByteArray(64, '\1'));

INSTANTIATE_TEST_SUITE_P(
    Damaged, BrokenWavTest,
    testing::Values(
        BrokenCase{"empty", {}},
        BrokenCase{"not RIFF", "RIFX" + Riff(Format(1, 1, 8000, 16) + someData).mid(4)},
        BrokenCase{"not WAVE", Riff(Format(1, 1, 8000, 16) + someData).replace("WAVE", "AVI ")},
        BrokenCase{"float samples", Riff(Format(3, 1, 8000, 32) + someData)},
        BrokenCase{"24 bits", Riff(Format(1, 1, 8000, 24) + someData)},
        BrokenCase{"three channels", Riff(Format(1, 3, 8000, 16) + someData)},
        BrokenCase{"no channel", Riff(Format(1, 0, 8000, 16) + someData)},
        BrokenCase{"absurd rate", Riff(Format(1, 1, 1000000, 16) + someData)},
        BrokenCase{"short format", Riff(Format(1, 1, 8000, 16, 14) + someData)},
        BrokenCase{"data before format", Riff(someData + Format(1, 1, 8000, 16))},
        BrokenCase{"no data", Riff(Format(1, 1, 8000, 16))},
        BrokenCase{"empty data", Riff(Format(1, 1, 8000, 16) + Chunk("data", {}))},
        BrokenCase{"format cut off", Riff(Format(1, 1, 8000, 16)).left(30)},
        BrokenCase{"huge chunk before data",
                   Riff(Format(1, 1, 8000, 16) + Chunk("LIST", "x", 0xFFFFFFF0u) + someData)}),
    [](const testing::TestParamInfo<BrokenCase>& info) {
      std::string name;
      for (const char c : std::string(info.param.What))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

}  // namespace
}  // namespace vantor
