#include "NoticeLayout.h"

#include <algorithm>

namespace vantor {

int NoticeClientWidth(std::initializer_list<int> lineWidths) {
  const int widest = std::max(lineWidths);
  return std::max(widest + NoticeTextLeft + NoticeRightMargin, NoticeMinimumWidth);
}

int NoticeButtonWidth(int clientWidth) { return clientWidth - 10; }

}  // namespace vantor
