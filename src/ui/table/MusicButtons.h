#pragma once

#include <QObject>
#include <array>

#include "BalloonHint.h"
#include "WindowScale.h"

class QImage;
class QWidget;

namespace vantor {

class PictureBox;
class RadioAndMusic;

// The online music player's three buttons at the window's lower left:
// play/pause (its hint names the track), next, and the volume (a click on
// its right part turns it up, on its left part down). Shown over the menu and
// the table in large windows, once the start screen has gone, and only while
// the service offers the player.
class MusicButtons : public QObject {
 public:
  MusicButtons(QWidget* window, const QImage* background, RadioAndMusic& music);

  // Places and shows them, or hides them, as the window stands now.
  void Layout(const WindowScale& scale, bool startScreenUp);
  // Draws them again as the player stands now.
  void Draw();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum Button { PlayPause, Next, Volume };
  void DrawButton(Button button, bool pressed);
  void Release(Button button, int x);

  QWidget* window_;
  RadioAndMusic& music_;
  std::array<PictureBox*, 3> buttons_{};
  BalloonHint balloon_;
  bool shown_ = false;
};

}  // namespace vantor
