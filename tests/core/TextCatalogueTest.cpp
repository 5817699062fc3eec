#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "ClubListHeader.h"
#include "TextEntries.h"
#include "TextEntryIndex.h"

namespace vantor {
namespace {

std::string_view WithoutLastColumn(std::string_view row) {
  row.remove_suffix(row.size() - row.find_last_not_of(' ') - 1);
  row.remove_suffix(row.size() - row.find_last_of(' ') - 1);
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

class TextCatalogueTest : public testing::Test {
 protected:
  ~TextCatalogueTest() override { SetLanguage(0); }
};

TEST_F(TextCatalogueTest, ReadsTheSlotOfTheCurrentLanguage) {
  EXPECT_EQ(Text(texts::ToBegin), "To Begin");
  SetLanguage(static_cast<int>(LangIndex::Russian));
  EXPECT_EQ(CurrentLanguage(), LangIndex::Russian);
  EXPECT_EQ(Text(texts::ExitToMenu), "Выход в меню");
  SetLanguage(static_cast<int>(LangIndex::Korean));
  EXPECT_EQ(Text(texts::ExitToMenu), "메뉴로 나가기");
}

TEST_F(TextCatalogueTest, LanguagesWithoutTextsReadAsEnglish) {
  for (const int index : {-1, 10, 255}) {
    SetLanguage(static_cast<int>(LangIndex::German));
    SetLanguage(index);
    EXPECT_EQ(CurrentLanguage(), LangIndex::English) << index;
  }
}

// Headings drawn on pictures, the history kinds and the box caption stay English whatever the
// language. (The help excuses name the player's own language: they show only when his page is
// missing.)
TEST_F(TextCatalogueTest, UntranslatedTextsReadTheSameInEveryLanguage) {
  for (const TextEntry* entry :
       {&texts::WindowsLocalGamesWithPC, &texts::WindowsNetGames, &texts::WindowsOnlineTournament,
        &texts::Local, &texts::Net, &texts::Account, &texts::Tourney, &texts::Attention}) {
    for (int language = 0; language < LanguageCount; ++language) {
      SetLanguage(language);
      EXPECT_EQ(Text(*entry), (*entry)[0]) << language;
    }
  }
}

TEST_F(TextCatalogueTest, ClubListHeaderRowFollowsTheRanking) {
  EXPECT_EQ(Text(ClubListHeader, 1), " The members of club    Games    Score ");
  EXPECT_EQ(Text(ClubListHeader, 2), " The members of club    Games   Rating ");
  for (int language = 0; language < LanguageCount; ++language) {
    SetLanguage(language);
    const std::string_view byScore = Text(ClubListHeader, 1);
    const std::string_view byRating = Text(ClubListHeader, 2);
    EXPECT_NE(byScore, byRating) << language;
    // Only the last column differs: the member and games columns stay put.
    EXPECT_EQ(WithoutLastColumn(byScore), WithoutLastColumn(byRating)) << language;
  }
}

// Line breaks inside a text are LF then CR; a lone LF or CR, or CR LF, would
// show as a stray box or a missing break.
TEST(TextCatalogueData, LineBreaksAreLineFeedThenCarriageReturn) {
  for (const auto& [name, entry] : texts::AllEntries) {
    for (int language = 0; language < LanguageCount; ++language) {
      const std::string_view text = (*entry)[language];
      for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
          EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\r') << name << " " << language;
        }
        if (text[i] == '\r') {
          EXPECT_TRUE(i > 0 && text[i - 1] == '\n') << name << " " << language;
        }
      }
    }
  }
}

// English apostrophes are grave accents, as the program has always shown them.
TEST(TextCatalogueData, EnglishTextsWriteApostrophesAsGraveAccents) {
  for (const auto& [name, entry] : texts::AllEntries) {
    EXPECT_EQ((*entry)[0].find('\''), std::string_view::npos) << name;
  }
}

// Texts joined to a file name or another text keep their joining space in
// every language, or the pieces run together; a text holding one half of a
// pair of quotation marks around a file name keeps that half where it was.
TEST(TextCatalogueData, JoiningSpacesAndQuotesSurviveTranslation) {
  for (const auto& [name, entry] : texts::AllEntries) {
    const std::string_view english = (*entry)[0];
    const bool halfQuoted = std::count(english.begin(), english.end(), '"') % 2 == 1;
    for (int language = 1; language < LanguageCount; ++language) {
      const std::string_view text = (*entry)[language];
      for (const char edge : {' ', '"'}) {
        if (edge == '"' && !halfQuoted) continue;
        if (english.front() == edge) {
          EXPECT_EQ(text.front(), edge) << name << " " << language;
        }
        if (english.back() == edge) {
          EXPECT_EQ(text.back(), edge) << name << " " << language;
        }
      }
    }
  }
}

TEST(TextCatalogueData, NoSlotIsBlank) {
  for (const auto& [name, entry] : texts::AllEntries) {
    for (int language = 0; language < LanguageCount; ++language) {
      EXPECT_NE((*entry)[language].find_first_not_of(' '), std::string_view::npos)
          << name << " " << language;
    }
  }
}

}  // namespace
}  // namespace vantor
