#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

namespace vantor::pictures {

// The background choices of the settings: pattern 0 (none) .. 10, colour
// 0..6, and whether the menu and the table use the graphics pack's design.
struct BackgroundChoice {
  int Pattern = 2;
  int Colour = 0;
  bool MenuDesign = false;
  bool TableDesign = false;
};

struct Background {
  QImage Picture;  // stretched to the client area; null for pattern 0
  QColor Colour;   // the window's plain colour behind the picture
};

// The plain colour behind (or instead of) the picture.
QColor BackgroundColour(const BackgroundChoice& choice, bool graphicsDesign);

// Loads "BGLilu" from "QelCGraph1.dll" when graphicsDesign is set, else the
// chosen pattern and colour. A missing pack gives one notice, resets the
// choice (designs off; or pattern 2, colour 0) and returns false with the
// built-in picture loaded.
bool LoadBackground(bool graphicsDesign, BackgroundChoice& choice, bool smallWindow,
                    QSize clientArea, Background& background);

}  // namespace vantor::pictures
