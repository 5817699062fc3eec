#include <gtest/gtest.h>

#include "PackFolder.h"
#include "ProgramPictures.h"
#include "TableBackground.h"

namespace vantor::pictures {
namespace {

const QSize SmallWindow(760, 500);

class TableBackgroundTest : public ::testing::Test {
 protected:
  PackFolder folder;
  Background background;
};

TEST_F(TableBackgroundTest, BuiltInClothNeedsNoPack) {
  BackgroundChoice choice;
  EXPECT_TRUE(LoadBackground(false, choice, true, SmallWindow, background));
  EXPECT_EQ(background.Picture.size(), SmallWindow);
  EXPECT_EQ(background.Colour, QColor(0, 128, 0));
  EXPECT_TRUE(folder.Notices().isEmpty());
}

TEST_F(TableBackgroundTest, PatternZeroHasNoPictureAndAGreenWindow) {
  BackgroundChoice choice{0, 5};
  EXPECT_TRUE(LoadBackground(false, choice, true, SmallWindow, background));
  EXPECT_TRUE(background.Picture.isNull());
  EXPECT_EQ(background.Colour, QColor(0, 128, 0));
}

TEST_F(TableBackgroundTest, PackedPatternIsStretchedToTheClientArea) {
  folder.Install("QelBackG03.dll");
  BackgroundChoice choice{5, 6};
  EXPECT_TRUE(LoadBackground(false, choice, false, QSize(1290, 850), background));
  EXPECT_EQ(background.Picture.size(), QSize(1290, 850));
  EXPECT_EQ(background.Colour, QColor(128, 0, 128));
  EXPECT_EQ(choice.Pattern, 5);
}

TEST_F(TableBackgroundTest, EveryPatternAndColourIsInThePack) {
  folder.Install("QelBackG03.dll");
  for (int pattern = 1; pattern <= 10; ++pattern)
    for (int colour = 0; colour < 7; ++colour)
      for (bool small : {true, false}) {
        BackgroundChoice choice{pattern, colour};
        ASSERT_TRUE(LoadBackground(false, choice, small, SmallWindow, background));
        EXPECT_FALSE(background.Picture.isNull()) << pattern << " " << colour << " " << small;
      }
}

TEST_F(TableBackgroundTest, MissingBackgroundPackFallsBackToTheBuiltInCloth) {
  BackgroundChoice choice{5, 6};
  EXPECT_FALSE(LoadBackground(false, choice, true, SmallWindow, background));
  EXPECT_EQ(choice.Pattern, 2);
  EXPECT_EQ(choice.Colour, 0);
  EXPECT_EQ(background.Picture, ProgramPicture("FonG"));
  EXPECT_EQ(background.Colour, QColor(0, 128, 0));
  EXPECT_EQ(folder.Notices(), QStringList{"Can`t find the file QelBackG03.dll"});
}

TEST_F(TableBackgroundTest, GraphicsDesignShowsItsOwnBackground) {
  folder.Install("QelCGraph1.dll");
  BackgroundChoice choice{3, 1, true, true};
  EXPECT_TRUE(LoadBackground(true, choice, true, SmallWindow, background));
  EXPECT_EQ(background.Picture.size(), SmallWindow);
  EXPECT_EQ(background.Colour, QColor(120, 0, 200));
  EXPECT_TRUE(choice.MenuDesign && choice.TableDesign);
}

TEST_F(TableBackgroundTest, MissingGraphicsPackSwitchesBothDesignsOff) {
  BackgroundChoice choice{2, 0, true, true};
  EXPECT_FALSE(LoadBackground(true, choice, false, SmallWindow, background));
  EXPECT_FALSE(choice.MenuDesign);
  EXPECT_FALSE(choice.TableDesign);
  EXPECT_EQ(background.Picture.size(), SmallWindow);
  EXPECT_EQ(background.Colour, QColor(0, 128, 0));
  EXPECT_EQ(folder.Notices(), QStringList{"Can`t find the file QelCGraph1.dll"});
}

TEST(BackgroundColour, FollowsTheColourChoice) {
  const std::array<QColor, 7> expected{QColor(0, 128, 0),   QColor(128, 0, 0),   QColor(128, 64, 0),
                                       QColor(128, 128, 0), QColor(0, 128, 128), QColor(0, 0, 128),
                                       QColor(128, 0, 128)};
  for (int colour = 0; colour < 7; ++colour)
    EXPECT_EQ(BackgroundColour({4, colour}, false), expected[colour]) << colour;
}

}  // namespace
}  // namespace vantor::pictures
