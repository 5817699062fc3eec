#include <gtest/gtest.h>

#include "ChatWire.h"

namespace vantor::online {
namespace {

TEST(ChatWire, TextsKeepOnlyNameCharacters) {
  const std::pair<const char*, const char*> cases[] = {
      {"Good evening", "Good_evening"},
      {"Привет, мир!", "Привет,_мир!"},
      {"a&b=c*d$e~f", "a_b_c_d_e_f"},
      {"Zoë 100%", "Zo__100_"},
      {"日本", "__"},
      {"bad \xff byte", "bad___byte"},
  };
  for (const auto& [typed, sent] : cases) EXPECT_EQ(CleanChatText(typed), sent) << typed;
  EXPECT_EQ(ShownChatText("Good_evening_all"), "Good evening all");
  EXPECT_EQ(ChatStamp("14:05:03", "13/12/2026", "Vantor 5"), "14:05:03_13/12/2026_Vantor_5");
  EXPECT_EQ(ChatStamp("2:05:03 PM", "13. 12. 2026", "Вантор"), "2:05:03_PM_13._12._2026_Вантор");
}

TEST(ChatWire, NewestMessageSkipsEmptyLines) {
  WorldRecord first, second, empty;
  first.Nick = "Ann";
  first.Score = 7;
  second.Nick = "Bob";
  second.Score = 12;
  empty.Score = 99;  // no nick: no message
  EXPECT_EQ(NewestMessage({first, second, empty}), 12);
  EXPECT_EQ(NewestMessage({}), 0);
}

TEST(ChatWire, NewsNumberFollowsItsMarker) {
  const std::pair<const char*, long long> cases[] = {
      {"<html><!-- QelNews00042 --> news", 42},
      {"QelNews12345", 12345},
      {"QelNews 7   <p>", 7},
      {"QelNews12<p>", 0},
      {"no marker here", 0},
      {"QelNews", 0},
      {"QelNews-0003", 0},
  };
  for (const auto& [page, number] : cases) EXPECT_EQ(NewsNumber(page), number) << page;
}

}  // namespace
}  // namespace vantor::online
