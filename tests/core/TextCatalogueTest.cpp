#include <gtest/gtest.h>

#include "TextEntries.h"

namespace vantor {
namespace {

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

}  // namespace
}  // namespace vantor
