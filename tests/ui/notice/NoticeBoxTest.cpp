#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "NoticeBox.h"
#include "NoticeLayout.h"
#include "OpenedAddresses.h"
#include "WebAddress.h"

namespace vantor {
namespace {

TEST(NoticeBox, OneShortLineHidesTheOthersAndKeepsTheMinimumWidth) {
  NoticeBox box("Ok then", "", "");
  EXPECT_EQ(box.windowTitle(), "Attention");
  EXPECT_EQ(box.size(), QSize(400, 90));
  EXPECT_FALSE(box.Label(1)->isHidden());
  EXPECT_TRUE(box.Label(2)->isHidden());
  EXPECT_TRUE(box.Label(3)->isHidden());
  EXPECT_EQ(box.OkButton()->geometry(), QRect(5, 58, 390, 27));
  EXPECT_EQ(box.Label(1)->pos(), QPoint(59, 5));
}

TEST(NoticeBox, WidthFollowsTheWidestLineWhereverItIs) {
  const QString wide = "The club already has a player with the same Nick! And then some more words";
  const int wideWidth = QFontMetrics(NoticeFont()).horizontalAdvance(wide);
  ASSERT_GT(wideWidth + 109, 400);
  for (const auto& lines :
       {std::array<QString, 3>{wide, "short", ""}, std::array<QString, 3>{"", "short", wide}}) {
    NoticeBox box(lines[0], lines[1], lines[2]);
    EXPECT_EQ(box.width(), wideWidth + 109);
    EXPECT_EQ(box.OkButton()->width(), wideWidth + 99);
  }
}

// Lines may come from the online service: markup in them is shown as text.
TEST(NoticeBox, LinesAreShownAsPlainText) {
  NoticeBox box("<b>bold</b>", "<a href='file:///etc/passwd'>x</a>", "");
  EXPECT_EQ(box.Label(1)->textFormat(), Qt::PlainText);
  EXPECT_EQ(box.Label(2)->textFormat(), Qt::PlainText);
}

TEST(NoticeBox, EscapeAndOkCloseTheBox) {
  for (const bool escape : {true, false}) {
    NoticeBox box("line", "", "");
    QTimer::singleShot(0, &box, [&box, escape] {
      if (escape) {
        QTest::keyClick(&box, Qt::Key_Escape);
      } else {
        box.OkButton()->click();
      }
    });
    box.exec();
    EXPECT_FALSE(box.isVisible());
  }
}

struct ThirdLineCase {
  const char* line;
  const char* opened;  // empty: nothing may be opened
};

class ThirdLineTest : public testing::TestWithParam<ThirdLineCase> {};

TEST_P(ThirdLineTest, OnlyWebAddressesOpen) {
  OpenedAddresses desktop;
  NoticeBox box("News", "", GetParam().line);
  QTest::mouseClick(box.Label(3), Qt::LeftButton);
  if (*GetParam().opened) {
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.front(), QUrl(GetParam().opened));
    EXPECT_EQ(box.Label(3)->cursor().shape(), Qt::PointingHandCursor);
  } else {
    EXPECT_TRUE(desktop.opened.isEmpty());
  }
  EXPECT_EQ(IsWebAddress(GetParam().line), *GetParam().opened != '\0');
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, ThirdLineTest,
    testing::Values(ThirdLineCase{"https://example.org/news", "https://example.org/news"},
                    ThirdLineCase{"http://example.org", "http://example.org"},
                    ThirdLineCase{"  HTTPS://Example.org/a?b=c  ", "https://example.org/a?b=c"},
                    ThirdLineCase{"file:///etc/passwd", ""}, ThirdLineCase{"/usr/bin/xterm", ""},
                    ThirdLineCase{"C:\\Windows\\notepad.exe", ""},
                    ThirdLineCase{"ftp://example.org/x", ""},
                    ThirdLineCase{"mailto:someone@example.org", ""},
                    ThirdLineCase{"javascript:alert(1)", ""}, ThirdLineCase{"http://", ""},
                    ThirdLineCase{"example.org", ""}, ThirdLineCase{"https://exa mple.org", ""}));

}  // namespace
}  // namespace vantor
