#include "WindowScale.h"

#include <algorithm>
#include <cmath>

namespace vantor {
namespace {

struct FixedSize {
  int Index;
  int Width;
  int Height;
  double Scale;
  int ScreenHeight;  // the least screen height that holds it with a caption and a task bar
};

constexpr FixedSize FixedSizes[] = {
    {1, 760, 500, 1.0, 0},
    {3, 990, 650, 1.3, 670},
    {4, 1290, 850, 1.7, 870},
    {5, 1520, 1000, 2.0, 1020},
};

const FixedSize* FindFixed(int sizeIndex) {
  for (const FixedSize& size : FixedSizes) {
    if (size.Index == sizeIndex) return &size;
  }
  return nullptr;
}

}  // namespace

int WindowScale::Round(double x) { return static_cast<int>(std::nearbyint(x)); }

int WindowScale::ScaleSize(double n) const { return Round(n * S); }

int WindowScale::ScaleX(int left, int width) const {
  return Round(Sx * left) + Round((Sx - S) * width / 2);
}

int WindowScale::ScaleY(int top, int height) const {
  return Round(Sy * top) + Round((Sy - S) * height / 2);
}

QRect WindowScale::PlaceRect(int left, int top, int right, int bottom) const {
  return QRect(ScaleX(left, right - left), ScaleY(top, bottom - top), ScaleSize(right - left),
               ScaleSize(bottom - top));
}

QSize ClientSizeOf(int sizeIndex, QSize maximisedClient) {
  if (sizeIndex == FullScreen) return maximisedClient;
  const FixedSize* size = FindFixed(sizeIndex);
  if (size == nullptr) size = FindFixed(SmallWindow);
  return QSize(size->Width, size->Height);
}

WindowScale ScaleOf(int sizeIndex, QSize maximisedClient) {
  if (sizeIndex == FullScreen) {
    WindowScale scale;
    scale.Sx = static_cast<double>(maximisedClient.width()) / BaseWidth;
    scale.Sy = static_cast<double>(maximisedClient.height()) / BaseHeight;
    scale.S = std::min(scale.Sx, scale.Sy);
    return scale;
  }
  const FixedSize* size = FindFixed(sizeIndex);
  const double s = size != nullptr ? size->Scale : 1.0;
  return WindowScale{s, s, s};
}

std::vector<int> SizesOffered(QSize screen) {
  std::vector<int> offered{SmallWindow, FullScreen};
  for (const FixedSize& size : FixedSizes) {
    if (size.Index == SmallWindow) continue;
    if (screen.width() >= size.Width && screen.height() >= size.ScreenHeight)
      offered.push_back(size.Index);
  }
  return offered;
}

}  // namespace vantor
