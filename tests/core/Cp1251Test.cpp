#include <gtest/gtest.h>

#include "Cp1251.h"

namespace vantor {
namespace {

TEST(Cp1251, EveryAssignedByteRoundTrips) {
  for (int b = 1; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(byte)), byte) << "byte " << b;
  }
}

TEST(Cp1251, RussianTextAndCardLetters) {
  EXPECT_EQ(Cp1251ToUtf8("\xC2\xE0\xED\xF2\xEE\xF0"), "Вантор");
  EXPECT_EQ(Utf8ToCp1251("Вантор"), "\xC2\xE0\xED\xF2\xEE\xF0");
  EXPECT_EQ(Cp1251ToUtf8("\xD2\xEF"), "Тп");  // ace of spades
  EXPECT_EQ(Utf8ToCp1251("Ёё№"), "\xA8\xB8\xB9");
}

TEST(Cp1251, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1251("a中b"), "a?b");
  EXPECT_EQ(Utf8ToCp1251("Ä"), "?");
  EXPECT_EQ(Utf8ToCp1251("😀"), "?");
}

TEST(Cp1251, MalformedUtf8NeverReadsPastTheEnd) {
  EXPECT_EQ(Utf8ToCp1251("\xD0"), "?");
  EXPECT_EQ(Utf8ToCp1251("x\xE2\x82"), "x??");
  EXPECT_EQ(Utf8ToCp1251("\x80z"), "?z");
}

}  // namespace
}  // namespace vantor
