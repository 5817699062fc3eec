#include <gtest/gtest.h>

#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

TEST(UiText, BreaksLinesAtLineFeedOnlyAndKeepsUnicode) {
  EXPECT_EQ(UiText("Attention!\n\rThese"), QString("Attention!\nThese"));
  EXPECT_EQ(UiText("a\n\rb\n\rc"), QString("a\nb\nc"));
  EXPECT_EQ(UiText("Čeština 日本"), QString::fromUtf8("Čeština 日本"));
  SetLanguage(static_cast<int>(LangIndex::Russian));
  EXPECT_EQ(UiText(texts::ExitToMenu), QString::fromUtf8("Выход в меню"));
  SetLanguage(0);
}

}  // namespace
}  // namespace vantor
