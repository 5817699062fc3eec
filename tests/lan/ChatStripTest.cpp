#include <gtest/gtest.h>

#include "ChatStrip.h"

namespace vantor {
namespace {

constexpr int StripWidth = 85;

// A font in which every character is `pixels` wide.
TextWidth Monospaced(int pixels) {
  return [pixels](std::string_view text) {
    int characters = 0;
    for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return characters * pixels;
  };
}

TEST(ChatStripTest, TheFifthLinePushesTheFirstOut) {
  ChatStrip strip;
  for (int i = 1; i <= 4; ++i) strip.ShowChatLine(i, "line " + std::to_string(i));
  ASSERT_EQ(strip.Lines().size(), 4u);
  EXPECT_EQ(strip.Lines()[0].Text, "line 1");
  strip.ShowChatLine(2, "line 5");
  ASSERT_EQ(strip.Lines().size(), 4u);
  EXPECT_EQ(strip.Lines()[0].Text, "line 2");
  EXPECT_EQ(strip.Lines()[3].Text, "line 5");
  EXPECT_EQ(strip.Lines()[3].Sender, 2);
}

TEST(ChatStripTest, AWideLineIsShortenedAndMarked) {
  struct Case {
    std::string Text;
    int Pixels;
    std::string Shown;
  };
  const std::vector<Case> cases = {
      {"fifteen letters", 7, "fifteen lett..."},  // 105 px -> 84 px after three cuts
      {"short", 7, "short"},
      {"fifteen letters", 40, "fif..."},  // twelve cuts at most, still too wide
      {"ёжик в тумане!!", 7, "ёжик в туман..."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FitChatLine(c.Text, Monospaced(c.Pixels), StripWidth), c.Shown);
}

TEST(ChatStripTest, EachRoleHasItsColour) {
  EXPECT_EQ(ChatColour(1), 0x800000u);  // maroon
  EXPECT_EQ(ChatColour(2), 0x000080u);  // navy
  EXPECT_EQ(ChatColour(3), 0x008000u);  // green
  EXPECT_EQ(ChatColour(4), 0x808000u);  // olive
}

}  // namespace
}  // namespace vantor
