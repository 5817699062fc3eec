#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

#include "ClubBuilder.h"
#include "MainWindow.h"
#include "PersonMoves.h"
#include "PictureBox.h"
#include "TableScreen.h"

namespace vantor {
namespace {

// A right click on the table, as the window passes it to the control under the mouse.
void RightClick(QWidget& table, QPoint at) {
  QWidget* spot = table.childAt(at) != nullptr ? table.childAt(at) : &table;
  QContextMenuEvent event(QContextMenuEvent::Mouse, spot->mapFrom(&table, at),
                          table.mapToGlobal(at));
  QApplication::sendEvent(spot, &event);
}

class BareTableTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override { saved = CurrentSettings(); }
  void TearDown() override { CurrentSettings() = saved; }

  // Whether a spot of the table lies on a card of a hand (a right click there speaks it).
  static bool OnACard(const TableScreen& table, QPoint at, int cardWidth) {
    for (SeatIndex seat = 1; seat <= SeatCount; ++seat) {
      const PictureBox* box = table.HandBox(seat);
      const std::vector<int>& positions = table.HandPositions(seat);
      if (positions.empty() || !box->geometry().contains(at)) continue;
      const int x = at.x() - box->x();
      if (x >= positions.front() && x < positions.back() + cardWidth) return true;
    }
    return false;
  }

  Settings saved;
};

// Every bare spot of the table opens the popup menu, hands' boxes and the
// centre included; a card of a hand does not.
TEST_P(BareTableTest, EveryBareSpotOpensThePopupMenu) {
  CurrentSettings().WindowSize = GetParam();
  testing_support::ClubFolder folder;
  MainWindow form;
  form.show();
  form.LeaveStartScreen();
  testing_support::PressNewPlayer(form, "Tester");
  TableScreen& table = form.TableView();
  const int cardWidth = form.Cards().Size().Width;
  constexpr int Step = 9;
  for (int y = 1; y < table.height(); y += Step) {
    for (int x = 1; x < table.width(); x += Step) {
      const QPoint at(x, y);
      const QWidget* control = table.childAt(at);
      if (qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QLineEdit*>(control))
        continue;
      RightClick(table, at);
      const bool opened = form.TableMenu()->isVisible();
      form.TableMenu()->hide();
      EXPECT_EQ(opened, !OnACard(table, at, cardWidth))
          << x << "," << y << " " << (control ? control->objectName().toStdString() : "table");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SmallAndLargeWindow, BareTableTest,
                         testing::Values(SmallWindow, LargeWindow));

}  // namespace
}  // namespace vantor
