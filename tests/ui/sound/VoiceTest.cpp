#include <gtest/gtest.h>

#include <QFile>
#include <QResource>

#include "CardCode.h"
#include "RecordingOutput.h"
#include "Sound.h"
#include "WavClip.h"

namespace vantor {
namespace {

using testing_support::RecordedSound;

struct VoiceCase {
  const char* Card;
  LangIndex Language;
  const char* Name;
};

class VoiceNameTest : public testing::TestWithParam<VoiceCase> {};

TEST_P(VoiceNameTest, IsPictureNameVoiceAndLanguage) {
  EXPECT_EQ(VoiceName(*CardFromAscii(GetParam().Card), GetParam().Language).toStdString(),
            GetParam().Name);
}

INSTANTIATE_TEST_SUITE_P(OnePerLanguage, VoiceNameTest,
                         testing::Values(VoiceCase{"2h", LangIndex::English, "Ch02VoiceEng"},
                                         VoiceCase{"Td", LangIndex::Russian, "Bu10VoiceRus"},
                                         VoiceCase{"Jc", LangIndex::German, "Kr2JVoiceDeu"},
                                         VoiceCase{"Qs", LangIndex::French, "Pi3QVoiceFra"},
                                         VoiceCase{"Kh", LangIndex::Spanish, "Ch4KVoiceSpa"},
                                         VoiceCase{"As", LangIndex::Chinese, "Pi5AVoiceChi"},
                                         VoiceCase{"9d", LangIndex::Italian, "Bu09VoiceIta"},
                                         VoiceCase{"7c", LangIndex::Czech, "Kr07VoiceCze"},
                                         VoiceCase{"5s", LangIndex::Japanese, "Pi05VoiceJap"},
                                         VoiceCase{"As", LangIndex::Korean, "Pi5AVoiceKor"}),
                         [](const testing::TestParamInfo<VoiceCase>& info) {
                           return info.param.Name;
                         });

TEST(VoiceNameTest, EmptySlotHasNoVoice) {
  EXPECT_TRUE(VoiceName(EmptyCard, LangIndex::English).isEmpty());
}

// The pack as the build makes it, opened beside the test.
class VoicePackTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(QResource::registerResource(VOICE_PACK, "/check")); }
  static void TearDownTestSuite() { QResource::unregisterResource(VOICE_PACK, "/check"); }
  static QByteArray Recording(const QString& name) {
    QFile file(":/check/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

TEST_F(VoicePackTest, EveryCardAndJokerIsSpokenInEveryLanguage) {
  QStringList names;
  for (int suit = 1; suit <= 4; ++suit) {
    for (RankValue rank = 1; rank <= 13; ++rank) {
      for (int language = 0; language < LanguageCount; ++language) {
        names << VoiceName(MakeCard(rank, suit), static_cast<LangIndex>(language));
      }
    }
  }
  for (const char* joker : {"XJBl", "XJRd", "XJBk"}) {
    for (const char* part :
         {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Jap", "Kor"}) {
      names << QString(joker) + "Voice" + part;
    }
  }
  for (const QString& name : names) {
    const std::optional<WavClip> clip = ReadWav(Recording(name));
    ASSERT_TRUE(clip.has_value()) << name.toStdString();
    EXPECT_GT(clip->DurationMs(), 300) << name.toStdString();
    EXPECT_LT(clip->DurationMs(), 2500) << name.toStdString();
    const auto* samples = reinterpret_cast<const qint16*>(clip->Pcm.constData());
    int peak = 0;
    for (qsizetype i = 0; i < clip->Pcm.size() / 2; ++i)
      peak = std::max(peak, std::abs(int(samples[i])));
    EXPECT_GT(peak, 32767 / 3) << name.toStdString();
    EXPECT_LT(peak, 32767 * 9 / 10) << name.toStdString();
  }
}

TEST_F(VoicePackTest, SpeakCardPlaysTheRecordingOfTheCurrentLanguage) {
  RecordedSound sound;
  ASSERT_TRUE(QFile::copy(VOICE_PACK, sound.Home() + "/QelCVoice3.dll"));
  const CardCode ace = *CardFromAscii("As");
  for (int language = 0; language < LanguageCount; ++language) {
    SetLanguage(language);
    ASSERT_TRUE(SpeakCard(ace));
    const QByteArray expected = Recording(VoiceName(ace, static_cast<LangIndex>(language)));
    EXPECT_EQ(sound.Output.Clips.back().Wav, expected) << language;
  }
  SetLanguage(0);
  EXPECT_NE(sound.Output.Clips.front().Wav, sound.Output.Clips.back().Wav);
}

TEST_F(VoicePackTest, PackInTheParentFolderIsFound) {
  RecordedSound sound;
  ASSERT_TRUE(QFile::copy(VOICE_PACK, sound.Parent() + "/QelCVoice3.dll"));
  EXPECT_TRUE(SpeakCard(*CardFromAscii("Th")));
  EXPECT_EQ(sound.Output.Clips.size(), 1u);
}

TEST(VoicePackMissingTest, RightClicksStaySilent) {
  RecordedSound sound;
  EXPECT_FALSE(SpeakCard(*CardFromAscii("Th")));
  EXPECT_FALSE(SpeakCard(EmptyCard));
  EXPECT_TRUE(sound.Output.Clips.empty());
}

TEST(VoicePackMissingTest, APackCutShortStaysSilentAndNeverCrashes) {
  RecordedSound sound;
  QFile whole(VOICE_PACK);
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  const QByteArray bytes = whole.readAll();
  for (const qsizetype length : {qsizetype{24}, bytes.size() / 2}) {
    QFile pack(sound.Home() + "/QelCVoice3.dll");
    ASSERT_TRUE(pack.open(QIODevice::WriteOnly | QIODevice::Truncate));
    pack.write(bytes.left(length));
    pack.close();
    EXPECT_FALSE(SpeakCard(*CardFromAscii("Th"))) << length;
  }
  EXPECT_TRUE(sound.Output.Clips.empty());
}

TEST(VoicePackMissingTest, DamagedPackStaysSilent) {
  RecordedSound sound;
  QFile pack(sound.Home() + "/QelCVoice3.dll");
  ASSERT_TRUE(pack.open(QIODevice::WriteOnly));
  pack.write("qres but not really a resource file");
  pack.close();
  EXPECT_FALSE(SpeakCard(*CardFromAscii("Th")));
  EXPECT_TRUE(sound.Output.Clips.empty());
}

}  // namespace
}  // namespace vantor
