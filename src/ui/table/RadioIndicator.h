#pragma once

#include "BalloonHint.h"
#include "PictureBox.h"
#include "WindowScale.h"

namespace vantor {

class RadioAndMusic;

// The menu's radio: a shelf with the radio set on it, its lamp telling
// whether the radio cannot play, is off or plays. A left click switches it,
// a right click opens the radio window; the mouse over it shows the station.
class RadioIndicator : public PictureBox {
 public:
  RadioIndicator(QWidget* parent, const QImage* background, RadioAndMusic& radio);

  // Places it between the left animation and "New Player", and between the
  // last profile button and the window's bottom; hidden in smaller windows.
  void Layout(const WindowScale& scale, const QRect& animation, const QRect& newPlayer,
              const QRect& lastProfile, int clientHeight);
  // Draws it again as the radio stands now.
  void Draw();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // The right button is the radio window's here, not the popup menu's.
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  RadioAndMusic& radio_;
  BalloonHint balloon_;
};

}  // namespace vantor
