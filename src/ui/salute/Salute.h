#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>

class QWidget;

namespace vantor {

// The firework of the graphics pack: thirty frames of 100 x 100 side by side
// in the picture "GTouch", drawn over the window 12 ms apart.
inline constexpr int SaluteFrames = 30;
inline constexpr int SaluteSize = 100;
inline constexpr int SaluteFrameMs = 12;
// The name of the picture the firework is drawn on while it lasts.
inline constexpr char SaluteName[] = "Salute";

// The strip from "QelCGraph1.dll"; null without the pack.
QImage SaluteStrip();
// Frame 1..30 of the strip over the piece of window it covers.
QImage SaluteFrame(const QImage& strip, const QImage& windowPiece, int frame);

// Plays the firework centred on a point of a window (in its coordinates),
// then puts that piece of the window back as it was. Returns when it is over;
// at once, and false, without the graphics pack.
bool PlaySalute(QWidget* window, QPoint centre);

// While the option is on, a click on any push button of the program first
// plays the salute where it was clicked. One lives for the run.
class SaluteOnButtons : public QObject {
 public:
  SaluteOnButtons();
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vantor
