#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>

#include "NoticeLayout.h"

namespace vantor {
namespace {

struct WidthCase {
  const char* what;
  std::array<int, 3> lineWidths;
  int clientWidth;
};

class NoticeWidthTest : public testing::TestWithParam<WidthCase> {};

TEST_P(NoticeWidthTest, WidestLinePlusMarginsButAtLeast400) {
  const auto [first, second, third] = GetParam().lineWidths;
  const int width = NoticeClientWidth({first, second, third});
  EXPECT_EQ(width, GetParam().clientWidth);
  EXPECT_EQ(NoticeButtonWidth(width), GetParam().clientWidth - 10);
}

INSTANTIATE_TEST_SUITE_P(Lines, NoticeWidthTest,
                         testing::Values(WidthCase{"one short line", {120, 0, 0}, 400},
                                         WidthCase{"no text at all", {0, 0, 0}, 400},
                                         WidthCase{"just below the minimum", {290, 0, 0}, 400},
                                         WidthCase{"just at the minimum", {291, 0, 0}, 400},
                                         WidthCase{"just above the minimum", {292, 0, 0}, 401},
                                         WidthCase{"widest line last", {300, 500, 500}, 609},
                                         WidthCase{"widest line first", {500, 300, 0}, 609},
                                         WidthCase{
                                             "widest line in the middle", {10, 700, 20}, 809}),
                         [](const testing::TestParamInfo<WidthCase>& info) {
                           std::string name = info.param.what;
                           for (char& c : name)
                             c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
}  // namespace vantor
