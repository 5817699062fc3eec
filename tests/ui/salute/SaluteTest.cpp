#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <array>

#include "PackFolder.h"
#include "Salute.h"
#include "Settings.h"

namespace vantor {
namespace {

// Frame k of this strip is one square of colour (k, 0, 0) in the middle of
// its 100 x 100 cell; the rest is clear.
QImage NumberedStrip() {
  QImage strip(SaluteFrames * SaluteSize, SaluteSize, QImage::Format_ARGB32_Premultiplied);
  strip.fill(Qt::transparent);
  for (int frame = 1; frame <= SaluteFrames; ++frame) {
    for (int y = 40; y < 60; ++y) {
      for (int x = 40; x < 60; ++x)
        strip.setPixel((frame - 1) * SaluteSize + x, y, qRgb(frame, 0, 0));
    }
  }
  return strip;
}

TEST(SaluteFrame, TakesItsCellOfTheStripOverTheScreen) {
  QImage piece(SaluteSize, SaluteSize, QImage::Format_ARGB32_Premultiplied);
  piece.fill(QColor(0, 90, 0));
  const QImage strip = NumberedStrip();
  for (const int frame : {1, 2, 17, 30}) {
    const QImage composed = SaluteFrame(strip, piece, frame);
    EXPECT_EQ(composed.pixel(50, 50), qRgb(frame, 0, 0)) << frame;
    EXPECT_EQ(composed.pixel(5, 5), qRgb(0, 90, 0)) << frame;
    EXPECT_EQ(composed.pixel(95, 60), qRgb(0, 90, 0)) << frame;
  }
}

// Notes each salute as it comes up.
class SaluteWatch : public QObject {
 public:
  SaluteWatch() { qApp->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->objectName() == SaluteName)
      Order.push_back("salute");
    return false;
  }
  std::vector<std::string> Order;
};

// The firework needs the graphics pack, and leaves the window as it found it.
TEST(PlaySalute, NeedsTheGraphicsPackAndLeavesNothingBehind) {
  PackFolder folder;
  SaluteWatch watch;
  QDialog window;
  window.resize(300, 200);
  window.show();
  EXPECT_TRUE(SaluteStrip().isNull());
  EXPECT_FALSE(PlaySalute(&window, QPoint(150, 100)));
  EXPECT_TRUE(watch.Order.empty());

  folder.Install("QelCGraph1.dll");
  EXPECT_EQ(SaluteStrip().size(), QSize(SaluteFrames * SaluteSize, SaluteSize));
  const QImage before = window.grab().toImage();
  EXPECT_TRUE(PlaySalute(&window, QPoint(150, 100)));
  EXPECT_EQ(watch.Order, std::vector<std::string>{"salute"});
  EXPECT_EQ(window.findChild<QWidget*>(SaluteName), nullptr);
  EXPECT_EQ(window.grab().toImage(), before);
}

struct ButtonCase {
  const char* Name;
  bool Option;
  bool Push;  // a push button, or a check box
  std::vector<std::string> Order;
};

class SaluteOnClicks : public ::testing::TestWithParam<ButtonCase> {};

// With the option on, a push button's click comes after the salute; check
// boxes and the option off click at once.
TEST_P(SaluteOnClicks, PlaysBeforeTheClick) {
  const Settings saved = CurrentSettings();
  CurrentSettings().SaluteButtons = GetParam().Option;
  PackFolder folder;
  folder.Install("QelCGraph1.dll");
  const SaluteOnButtons salute;
  SaluteWatch watch;
  QDialog dialog;
  QAbstractButton* button = GetParam().Push
                                ? static_cast<QAbstractButton*>(new QPushButton("Ok", &dialog))
                                : new QCheckBox("Sound", &dialog);
  button->setGeometry(10, 10, 90, 30);
  QObject::connect(button, &QAbstractButton::clicked, [&watch] { watch.Order.push_back("click"); });
  dialog.show();
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(watch.Order, GetParam().Order);
  CurrentSettings() = saved;
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, SaluteOnClicks,
    ::testing::Values(ButtonCase{"PushButton", true, true, {"salute", "click"}},
                      ButtonCase{"OptionOff", false, true, {"click"}},
                      ButtonCase{"CheckBox", true, false, {"click"}}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace vantor
