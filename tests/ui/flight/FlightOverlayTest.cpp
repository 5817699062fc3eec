#include <gtest/gtest.h>

#include <QPainter>
#include <QWidget>

#include "CardFlight.h"
#include "FlightFakes.h"
#include "FlightOverlay.h"

namespace vantor {
namespace {

// A window that paints a plain table and holds one control.
class PlainWindow : public QWidget {
 public:
  PlainWindow() {
    resize(300, 200);
    control = new QWidget(this);
    control->setGeometry(250, 150, 30, 30);
    control->setAutoFillBackground(true);
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, Qt::yellow);
    control->setPalette(palette);
  }
  QWidget* control;

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 128, 0)); }
};

// The overlay takes the window with its controls, shows the frames over it
// while the card moves and steps aside afterwards.
TEST(FlightOverlay, ShowsTheFramesOverTheWindowAndStepsAside) {
  PlainWindow window;
  window.show();
  FlightOverlay overlay(&window);
  testing_support::PatternCards cards(false);
  CardFlight flight(overlay, cards, [] { return 1; });

  const QImage grabbed = overlay.Grab();
  EXPECT_EQ(grabbed.size(), window.size());
  EXPECT_EQ(grabbed.pixel(10, 10), qRgb(0, 128, 0));
  EXPECT_EQ(grabbed.pixel(260, 160), QColor(Qt::yellow).rgb());

  int frames = 0;
  bool cardOnScreen = true;
  bool overlayShown = true;
  flight.SetSleep([&](int) {
    ++frames;
    overlayShown = overlayShown && overlay.isVisible();
    // The card's left edge at this step is 10 + frames.
    const QImage screen = window.grab().toImage();
    cardOnScreen = cardOnScreen && screen.pixel(10 + frames + 5, 45) != qRgb(0, 128, 0);
  });
  flight.FlyCard(10, 20, 60, 20, *CardFromAscii("Kd"), true);
  EXPECT_EQ(frames, 50);
  EXPECT_TRUE(overlayShown);
  EXPECT_TRUE(cardOnScreen);
  EXPECT_FALSE(overlay.isVisible());
  EXPECT_EQ(window.grab().toImage().pixel(65, 45), qRgb(0, 128, 0));
}

}  // namespace
}  // namespace vantor
