#pragma once

#include <QRect>
#include <QSize>
#include <vector>

namespace vantor {

// Every position is designed for a client area of 760 x 500.
inline constexpr int BaseWidth = 760;
inline constexpr int BaseHeight = 500;

// The five window sizes: 1 small, 2 full screen, 3 and 4 average, 5 large.
inline constexpr int SmallWindow = 1;
inline constexpr int FullScreen = 2;
inline constexpr int LargeWindow = 5;

// sx and sy move positions, s grows sizes, fonts and pictures.
struct WindowScale {
  double Sx = 1.0;
  double Sy = 1.0;
  double S = 1.0;

  // Nearest integer, a half going to the even neighbour.
  static int Round(double x);

  int ScaleSize(double n) const;
  // The element's centre moves with sx (sy) while its size grows with s.
  int ScaleX(int left, int width) const;
  int ScaleY(int top, int height) const;
  // A base rectangle given by its edges, placed and sized for this scale.
  QRect PlaceRect(int left, int top, int right, int bottom) const;
  // The same for a rectangle given by its left, top, width and height.
  QRect PlaceBox(const QRect& base) const {
    return PlaceRect(base.left(), base.top(), base.left() + base.width(),
                     base.top() + base.height());
  }
  // Pictures come in a small variant for size 1 and a big one for the rest.
  bool BigPictures() const { return S > 1.0; }
};

// The client area of a size index; full screen takes the maximised client area.
QSize ClientSizeOf(int sizeIndex, QSize maximisedClient);
WindowScale ScaleOf(int sizeIndex, QSize maximisedClient);

// The size indices a screen of this many pixels can hold: sizes 3 to 5 need
// room for the caption and the task bar.
std::vector<int> SizesOffered(QSize screen);

}  // namespace vantor
