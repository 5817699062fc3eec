#include <gtest/gtest.h>

#include <string>

#include "LanguageTables.h"

namespace vantor {
namespace {

struct PictureCase {
  const char* base;
  LangIndex language;
  const char* name;
};

class LocalisedPictureNameTest : public testing::TestWithParam<PictureCase> {};

TEST_P(LocalisedPictureNameTest, JoinsBaseAndSuffix) {
  EXPECT_EQ(LocalisedPictureName(GetParam().base, GetParam().language), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Pictures, LocalisedPictureNameTest,
                         testing::Values(PictureCase{"Cap", LangIndex::English, "CapEng"},
                                         PictureCase{"FlagO", LangIndex::English, "FlagOEng"},
                                         PictureCase{"FlagO", LangIndex::Russian, "FlagORus"},
                                         PictureCase{"GFormOpt", LangIndex::Czech, "GFormOptCze"},
                                         PictureCase{"Elite", LangIndex::Chinese, "EliteChi"},
                                         // Japanese and Korean read the English lettering ...
                                         PictureCase{"Cap", LangIndex::Japanese, "CapEng"},
                                         PictureCase{"Net__", LangIndex::Korean, "Net__Eng"},
                                         // ... but have flags of their own.
                                         PictureCase{"FlagO", LangIndex::Japanese, "FlagOJap"},
                                         PictureCase{"FlagO", LangIndex::Korean, "FlagOKor"}));

TEST(LanguageTables, EveryLanguageHasItsTablesFilled) {
  for (int i = 0; i < LanguageCount; ++i) {
    const auto language = static_cast<LangIndex>(i);
    EXPECT_EQ(LangSuffix(language).size(), 3u) << i;
    EXPECT_FALSE(LanguageName(language).empty()) << i;
    EXPECT_EQ(TitleText(language), "Vantor") << i;
    EXPECT_EQ(CapitalTitleText(language), "VANTOR") << i;
    EXPECT_FALSE(ReleaseDate(language).empty()) << i;
  }
  EXPECT_EQ(ReleaseDate(LangIndex::English), "October 18, 2022");
  EXPECT_EQ(LanguageName(LangIndex::Czech), "Čeština");
}

}  // namespace
}  // namespace vantor
