#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QSlider>

#include "FlightSpeed.h"
#include "OptionsFixture.h"
#include "TFormSpeed.h"
#include "TQelCardsButton.h"

namespace vantor {
namespace {

using testing_support::OptionsFixture;

TEST(SpeedDialog, TrackBarSetsTheSpeedAndThePreviewAtOnce) {
  testing_support::SettingsGuard guard;
  TFormSpeed speed;
  QSlider* bar = speed.TrackBar1();
  EXPECT_EQ(bar->minimum(), 1);
  EXPECT_EQ(bar->maximum(), 6);
  EXPECT_EQ(bar->value(), DefaultFlightSpeed);
  EXPECT_EQ(speed.Timer48().interval(), 65);
  for (int chosen = 1; chosen <= 6; ++chosen) {
    bar->setValue(chosen);
    EXPECT_EQ(CurrentSettings().GameSpeed, chosen);
    EXPECT_EQ(speed.Timer48().interval(), PreviewInterval(chosen));
  }
  speed.show();
  // The preview's card moves on the timer's ticks.
  QElapsedTimer waited;
  waited.start();
  while (speed.PreviewCardLeft() == 0 && waited.elapsed() < 5000)
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_GT(speed.PreviewCardLeft(), 0);
  speed.findChild<TQelCardsButton*>("Button1")->click();
  EXPECT_FALSE(speed.isVisible());
  EXPECT_FALSE(speed.Timer48().isActive());
}

class WindowOpens : public OptionsFixture {};

// "Options" on the menu opens the options dialog, "Speed" of the popup menu the speed dialog.
TEST_F(WindowOpens, OptionsFromTheMenuAndSpeedFromThePopupMenu) {
  Form.show();
  Form.LeaveStartScreen();
  QString opened;
  auto closeModal = [&opened] {
    QTimer::singleShot(0, [&opened] {
      QWidget* modal = QApplication::activeModalWidget();
      ASSERT_NE(modal, nullptr);
      opened = modal->metaObject()->className();
      static_cast<QDialog*>(modal)->accept();
    });
  };
  closeModal();
  Form.findChild<TQelCardsButton*>("Button10")->click();
  EXPECT_EQ(opened, "vantor::TFormOptions");
  closeModal();
  Form.PopupMenu1()->findChild<QAction*>("MSpeed")->trigger();
  EXPECT_EQ(opened, "vantor::TFormSpeed");
}

}  // namespace
}  // namespace vantor
