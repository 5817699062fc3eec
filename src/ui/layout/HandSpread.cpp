#include "HandSpread.h"

#include <cmath>

#include "WindowScale.h"

namespace vantor {

namespace {
constexpr int CardGap = 3;
}

std::vector<int> SpreadHand(int left, int right, int count, int cardWidth) {
  std::vector<int> positions;
  if (count < 1) return positions;
  const double width = right - left;
  const double centre = left + WindowScale::Round(width / 2);
  const double step = cardWidth + CardGap;
  const double share = width / count;
  // A single card always fits by this rule: the overlap formula would divide by zero.
  if (step <= share || count == 1) {
    for (int i = 0; i < count; ++i) {
      positions.push_back(WindowScale::Round(centre - count * step / 2 + i * step));
    }
    return positions;
  }
  const int overlapStep = static_cast<int>(std::trunc(share - (step - share) / (count - 1)));
  for (int i = 0; i < count; ++i) positions.push_back(left + i * overlapStep);
  return positions;
}

int CardUnderMouse(const std::vector<int>& positions, int cardWidth, const HandRow& hand, int x) {
  const int count = static_cast<int>(positions.size());
  for (int i = 0; i < count; ++i) {
    const int right = i + 1 < count ? positions[i + 1] - 1 : positions[i] + cardWidth - 1;
    if (x >= positions[i] && x <= right) {
      const int slot = i + 1;
      return hand[slot].IsEmpty() ? 0 : slot;
    }
  }
  return 0;
}

}  // namespace vantor
