#pragma once

#include <QWidget>

#include "WindowLook.h"

namespace vantor {

class PictureBox;

// The start screen: the title comes letter by letter, then a light runs
// along it. A click leaves it (a key does too, through the main window).
class StartScreen : public QWidget {
  Q_OBJECT

 public:
  StartScreen(QWidget* parent, const WindowLook& look);

  // One tick of the animation.
  void Tick();
  // Draws the picture again at the current window size.
  void Redraw();

 signals:
  void Left();

 private:
  void Draw();

  PictureBox* picture_;
  int frame_ = 0;      // ticks since the screen came up, for its animation
  int shownKey_ = -1;  // the frame of the start picture on show
};

}  // namespace vantor
