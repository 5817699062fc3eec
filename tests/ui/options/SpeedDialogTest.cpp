#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QSlider>

#include "FlightSpeed.h"
#include "OptionsFixture.h"
#include "SkinButton.h"
#include "SpeedDialog.h"

namespace vantor {
namespace {

using testing_support::OptionsFixture;

TEST(SpeedDialog, TrackBarSetsTheSpeedAndThePreviewAtOnce) {
  testing_support::SettingsGuard guard;
  SpeedDialog speed;
  QSlider* bar = speed.SpeedSlider();
  EXPECT_EQ(bar->minimum(), 1);
  EXPECT_EQ(bar->maximum(), 6);
  EXPECT_EQ(bar->value(), DefaultFlightSpeed);
  EXPECT_EQ(speed.PreviewTimer().interval(), 65);
  for (int chosen = 1; chosen <= 6; ++chosen) {
    bar->setValue(chosen);
    EXPECT_EQ(CurrentSettings().GameSpeed, chosen);
    EXPECT_EQ(speed.PreviewTimer().interval(), PreviewInterval(chosen));
  }
  speed.show();
  // The preview's card moves on the timer's ticks.
  QElapsedTimer waited;
  waited.start();
  while (speed.PreviewCardLeft() == 0 && waited.elapsed() < 5000)
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_GT(speed.PreviewCardLeft(), 0);
  speed.findChild<SkinButton*>("OkButton")->click();
  EXPECT_FALSE(speed.isVisible());
  EXPECT_FALSE(speed.PreviewTimer().isActive());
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
  Form.findChild<SkinButton*>("OptionsButton")->click();
  EXPECT_EQ(opened, "vantor::OptionsDialog");
  closeModal();
  Form.TableMenu()->findChild<QAction*>("Speed")->trigger();
  EXPECT_EQ(opened, "vantor::SpeedDialog");
}

}  // namespace
}  // namespace vantor
