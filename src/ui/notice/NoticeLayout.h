#pragma once

#include <initializer_list>

namespace vantor {

// The message box is as wide as its widest line plus the picture column on
// the left (59) and a margin of 50, and never narrower than 400.
inline constexpr int NoticeTextLeft = 59;
inline constexpr int NoticeRightMargin = 50;
inline constexpr int NoticeMinimumWidth = 400;

int NoticeClientWidth(std::initializer_list<int> lineWidths);

// The Ok button spans the box but for 5 pixels on either side.
int NoticeButtonWidth(int clientWidth);

}  // namespace vantor
