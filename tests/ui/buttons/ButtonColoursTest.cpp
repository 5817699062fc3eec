#include <gtest/gtest.h>

#include "ButtonColours.h"

namespace vantor {
namespace {

struct SchemeCase {
  ButtonScheme scheme;
  QRgb expected;  // of the picture pixel (200, 40, 10)
};

TEST(ButtonColoursTest, EverySchemeTurnsTheRedPicturesIntoItsColour) {
  const QRgb red = qRgb(200, 40, 10);
  const SchemeCase cases[] = {
      {ButtonScheme::DRed, qRgb(200, 40, 10)},
      {ButtonScheme::DGreen, qRgb(40, 200, 10)},
      {ButtonScheme::DBlue, qRgb(10, 200, 200)},
      {ButtonScheme::DNavy, qRgb(10, 40, 200)},
      {ButtonScheme::DYellow, qRgb(200, 200, 10)},
      {ButtonScheme::DViolet, qRgb(200, 40, 200)},
      // B' = round(0.7 * 10) = 7, G' = 7 + round(0.4 * 193) = 84.
      {ButtonScheme::DOrang, qRgb(200, 84, 7)},
      {ButtonScheme::DCards, qRgb(140, 0, 200)},
  };
  for (const SchemeCase& c : cases) {
    EXPECT_EQ(Recolour(red, c.scheme, 0, false), c.expected) << static_cast<int>(c.scheme);
  }
}

TEST(ButtonColoursTest, OrangeLeavesPixelsThatAreNotReddest) {
  EXPECT_EQ(Recolour(qRgb(100, 150, 20), ButtonScheme::DOrang, 0, false), qRgb(100, 150, 20));
}

TEST(ButtonColoursTest, LighteningMovesEveryChannelTowardsWhite) {
  // round(0.5 * (255 - c) + c): 0 -> 128 (127.5 to even), 100 -> 178 (177.5 to even), 255 stays.
  EXPECT_EQ(Recolour(qRgb(0, 100, 255), ButtonScheme::DRed, 50, false), qRgb(128, 178, 255));
  EXPECT_EQ(qAlpha(Recolour(qRgba(0, 100, 255, 77), ButtonScheme::DRed, 50, false)), 77);
}

TEST(ButtonColoursTest, TheNewLookChangesCardStyleAndLightOnlyNearPureRed) {
  const QRgb nearRed = qRgb(230, 30, 20);
  const QRgb grey = qRgb(120, 120, 120);
  EXPECT_EQ(Recolour(nearRed, ButtonScheme::DCards, 0, true), qRgb(138, 21, 230));
  EXPECT_EQ(Recolour(grey, ButtonScheme::DCards, 0, true), grey);
  EXPECT_EQ(Recolour(grey, ButtonScheme::DRed, 50, true), grey);
  // Channel exchanges reach every pixel in both looks.
  EXPECT_EQ(Recolour(qRgb(120, 60, 10), ButtonScheme::DNavy, 0, true), qRgb(10, 60, 120));
}

TEST(ButtonColoursTest, ShadingTablesHaveTheirShape) {
  const struct {
    int height;
    QRgb second;
  } cases[] = {{30, qRgb(17, 0, 0)}, {45, qRgb(11, 0, 0)}, {60, qRgb(9, 0, 0)}};
  for (const auto& c : cases) {
    const std::vector<QRgb>& table = ShadingTable(c.height);
    ASSERT_EQ(static_cast<int>(table.size()), c.height - 1) << c.height;
    EXPECT_EQ(table.front(), qRgb(128, 0, 0));
    EXPECT_EQ(table.back(), qRgb(128, 0, 0));
    EXPECT_EQ(table[1], c.second);
  }
  EXPECT_TRUE(ShadingTable(35).empty());
  // 30: the highlight run, then reds 136 ... 238; written as 0x00BBGGRR.
  EXPECT_EQ(ShadingTable(30)[2], qRgb(0x87, 0x5B, 0x5B));
  EXPECT_EQ(ShadingTable(30)[15], qRgb(136, 0, 0));
  EXPECT_EQ(ShadingTable(30)[27], qRgb(238, 0, 0));
  // 45: reds 136, 141, 147, ..., 238, 244 before the last row.
  const std::vector<QRgb>& table45 = ShadingTable(45);
  EXPECT_EQ(table45[2], qRgb(0x84, 0x5D, 0x5D));
  EXPECT_EQ(table45[22], qRgb(0x99, 0x22, 0x22));
  EXPECT_EQ(table45[23], qRgb(136, 0, 0));
  EXPECT_EQ(table45[24], qRgb(141, 0, 0));
  EXPECT_EQ(table45[25], qRgb(147, 0, 0));
  EXPECT_EQ(table45[42], qRgb(244, 0, 0));
  // 60: reds 132, 136, 140, ..., 242, 246.
  const std::vector<QRgb>& table60 = ShadingTable(60);
  EXPECT_EQ(table60[30], qRgb(132, 0, 0));
  EXPECT_EQ(table60[56], qRgb(242, 0, 0));
  EXPECT_EQ(table60[57], qRgb(246, 0, 0));
}

TEST(ButtonColoursTest, EndPiecesFollowTheHeightClass) {
  const struct {
    int height, classHeight, width;
  } cases[] = {{30, 30, 8},  {25, 30, 7},  {35, 45, 10}, {45, 45, 13},
               {60, 60, 17}, {39, 45, 11}, {80, 60, 23}};
  for (const auto& c : cases) {
    EXPECT_EQ(ClassHeight(c.height), c.classHeight) << c.height;
    EXPECT_EQ(EndPieceWidth(c.height), c.width) << c.height;
  }
}

TEST(ButtonColoursTest, FocusColoursByScheme) {
  EXPECT_EQ(FocusPenColour(ButtonScheme::DYellow), QColor(255, 200, 200));
  EXPECT_EQ(FocusPenColour(ButtonScheme::DNavy), QColor(200, 255, 200));
  EXPECT_EQ(FocusPenColour(ButtonScheme::DCards), QColor(200, 175, 50));
  EXPECT_EQ(FocusDotColour(ButtonScheme::DNavy), QColor(0, 128, 0));
  EXPECT_EQ(FocusDotColour(ButtonScheme::DCards), QColor(220, 180, 255));
}

}  // namespace
}  // namespace vantor
