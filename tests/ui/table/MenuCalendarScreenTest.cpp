/*
 * Opens the menu of a MainWindow with and without the calendar pack, then checks which label hints
 * are shown and where the two candle pictures stand. The fixed day is set in the constructor,
 * before any window exists. OpenMenu builds the window only when called, so a test can link the
 * pack into the club folder first.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "ClubBuilder.h"
#include "MainWindow.h"
#include "PackFolder.h"
#include "PictureBox.h"

namespace vantor {
namespace {

// The menu screen of the small window on 9 May 2025.
class MenuCalendarScreenTest : public testing::Test {
 protected:
  // The variable is set in the constructor and removed in the destructor, so it holds for the
  // whole test and no other test sees it.
  MenuCalendarScreenTest() { qputenv("VANTOR_TODAY", "2025-05-09"); }
  ~MenuCalendarScreenTest() override { qunsetenv("VANTOR_TODAY"); }

  void OpenMenu() {
    form_ = std::make_unique<MainWindow>();
    form_->show();
    form_->LeaveStartScreen();
  }
  int LeftCandles() const { return form_->findChild<PictureBox*>("LeftCandles")->x(); }
  int RightCandles() const { return form_->findChild<PictureBox*>("RightCandles")->x(); }
  // Only labels visible within the form and carrying a tooltip count, so with no pack the list is
  // empty.
  QStringList ShownHints() const {
    QStringList hints;
    for (const QLabel* label : form_->findChildren<QLabel*>())
      if (label->isVisibleTo(form_.get()) && !label->toolTip().isEmpty()) hints << label->toolTip();
    return hints;
  }

  testing_support::ClubFolder folder_;
  std::unique_ptr<MainWindow> form_;
};

TEST_F(MenuCalendarScreenTest, TheCandlesStepAsideForTheCalendar) {
  // The pack is linked before OpenMenu because the window is built from the folder's contents.
  LinkBuiltPack("QelCalendar01.dll", folder_.Folder());
  OpenMenu();
  EXPECT_EQ(ShownHints(), (QStringList{"Taurus", "Year Of The Snake"}));
  EXPECT_EQ(LeftCandles(), 40);
  EXPECT_EQ(RightCandles(), 620);
}

TEST_F(MenuCalendarScreenTest, WithoutThePackTheMenuStaysAsItWas) {
  OpenMenu();
  EXPECT_TRUE(ShownHints().isEmpty());
  EXPECT_EQ(LeftCandles(), 60);
  EXPECT_EQ(RightCandles(), 600);
}

}  // namespace
}  // namespace vantor
