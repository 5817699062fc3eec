#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <functional>

#include "CursorSet.h"
#include "Settings.h"

namespace vantor {
namespace {

// A dialog with one control of every kind the program uses.
struct Controls {
  Controls() {
    button = new QPushButton("Ok", &dialog);
    edit = new QLineEdit(&dialog);
    label = new QLabel("Speed", &dialog);
    combo = new QComboBox(&dialog);
    list = new QListWidget(&dialog);
    spin = new QSpinBox(&dialog);
    text = new QTextEdit(&dialog);
    picture = new QLabel(&dialog);
    picture->setProperty(CursorRoleProperty, static_cast<int>(CursorRole::Hand));
  }
  QDialog dialog;
  QPushButton* button;
  QLineEdit* edit;
  QLabel* label;
  QComboBox* combo;
  QListWidget* list;
  QSpinBox* spin;
  QTextEdit* text;
  QLabel* picture;
};

struct RoleCase {
  const char* Name;
  std::function<QWidget*(Controls&)> Control;
  CursorRole Role;
};

class ControlRoles : public ::testing::TestWithParam<RoleCase> {};

TEST_P(ControlRoles, EachKindOfControlTakesItsRole) {
  Controls controls;
  EXPECT_EQ(ControlCursorRole(GetParam().Control(controls)), GetParam().Role);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ControlRoles,
    ::testing::Values(
        RoleCase{"Button", [](Controls& c) { return c.button; }, CursorRole::Hand},
        RoleCase{"LineEdit", [](Controls& c) { return c.edit; }, CursorRole::Edit},
        RoleCase{"Label", [](Controls& c) { return c.label; }, CursorRole::Arrow},
        RoleCase{"Window", [](Controls& c) { return &c.dialog; }, CursorRole::Arrow},
        RoleCase{"ComboBox", [](Controls& c) { return c.combo; }, CursorRole::Hand},
        RoleCase{"ListArea", [](Controls& c) { return c.list->viewport(); }, CursorRole::Hand},
        RoleCase{"SpinBoxText", [](Controls& c) { return c.spin->findChild<QLineEdit*>(); },
                 CursorRole::Edit},
        RoleCase{"TextArea", [](Controls& c) { return c.text->viewport(); }, CursorRole::Edit},
        RoleCase{"ClickablePicture", [](Controls& c) { return c.picture; }, CursorRole::Hand}),
    [](const auto& info) { return info.param.Name; });

TEST(CursorSet, SystemSetUsesTheSystemShapes) {
  Controls controls;
  ApplyCursors(&controls.dialog, false);
  EXPECT_EQ(controls.button->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(controls.edit->cursor().shape(), Qt::IBeamCursor);
  EXPECT_EQ(controls.label->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(RoleCursor(CursorRole::Wait, false).shape(), Qt::WaitCursor);
}

// The own set: four different pictures, each with its hot spot on the
// picture where the pointer acts.
TEST(CursorSet, OwnSetHasFourPicturesWithTheirHotSpots) {
  const CursorRole roles[] = {CursorRole::Arrow, CursorRole::Hand, CursorRole::Wait,
                              CursorRole::Edit};
  std::vector<QImage> pictures;
  for (CursorRole role : roles) {
    const QCursor cursor = RoleCursor(role, true);
    ASSERT_EQ(cursor.shape(), Qt::BitmapCursor);
    const QImage picture = cursor.pixmap().toImage();
    ASSERT_FALSE(picture.isNull());
    // The hot spot lies on (or right beside) a drawn pixel.
    const QPoint hot = cursor.hotSpot();
    bool drawn = false;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const QPoint p = hot + QPoint(dx, dy);
        drawn = drawn || (picture.rect().contains(p) && qAlpha(picture.pixel(p)) > 0);
      }
    }
    EXPECT_TRUE(drawn) << static_cast<int>(role);
    for (const QImage& other : pictures) EXPECT_NE(picture, other);
    pictures.push_back(picture);
  }
}

// Switching the option gives every open window the other set at once, and a
// window shown later gets the set of the moment.
TEST(CursorSet, SwitchingAppliesAtOnceAndShownWindowsFollow) {
  Settings saved = CurrentSettings();
  CursorKeeper keeper;
  CurrentSettings().OwnCursors = false;
  Controls open;
  open.dialog.show();
  EXPECT_EQ(open.button->cursor().shape(), Qt::PointingHandCursor);

  CurrentSettings().OwnCursors = true;
  ApplyCursorsEverywhere();
  EXPECT_EQ(open.button->cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(open.button->cursor().pixmap().toImage(),
            RoleCursor(CursorRole::Hand, true).pixmap().toImage());

  Controls later;
  later.dialog.show();
  EXPECT_EQ(later.edit->cursor().pixmap().toImage(),
            RoleCursor(CursorRole::Edit, true).pixmap().toImage());
  CurrentSettings() = saved;
}

TEST(WaitCursor, CoversTheProgramWhileItLives) {
  for (const bool own : {false, true}) {
    Settings saved = CurrentSettings();
    CurrentSettings().OwnCursors = own;
    {
      WaitCursor wait;
      ASSERT_NE(QApplication::overrideCursor(), nullptr);
      EXPECT_EQ(QApplication::overrideCursor()->shape(), own ? Qt::BitmapCursor : Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    CurrentSettings() = saved;
  }
}

}  // namespace
}  // namespace vantor
