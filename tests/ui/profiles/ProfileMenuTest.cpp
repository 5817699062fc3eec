#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>

#include "ClubBuilder.h"
#include "ClubFiles.h"
#include "ClubListHeader.h"
#include "ProfileMenu.h"
#include "ProgramFolder.h"
#include "QtPrinters.h"
#include "Settings.h"
#include "TextDrawing.h"
#include "UiText.h"

namespace vantor {
namespace {

using testing_support::ClubFolder;
using testing_support::FileBytes;
using testing_support::Profile;
using testing_support::SealedClub;

class ProfileMenuTest : public testing::Test {
 protected:
  ProfileMenuTest() {
    folder.Write(
        ComputerClubFileName,
        FileBytes(SealedClub({Profile("Anna", 2.5, 12, 300), Profile("Bob", -1.25, 45, -75)},
                             {{"Cleo", 2400}, {"Dan", 2200}, {"Eva", 2000}})));
    folder.Write(LanClubFileName,
                 FileBytes(SealedClub({Profile("Net", 0.5, 2, 10)}, {{"Lan", 900}})));
  }
  ~ProfileMenuTest() override { CurrentSettings() = {}; }

  ClubFolder folder;
};

TEST_F(ProfileMenuTest, ByScoreShowsTheCycleAndByRatingTheWholeRecord) {
  const ProfileMenuTexts byScore = ListProfiles(ClubFileFor(false), 1);
  EXPECT_EQ(byScore.Header, UiText(Text(ClubListHeader, 1)));
  EXPECT_EQ(byScore.Buttons[0], QString("Anna").leftJustified(20) + "     12       300");
  EXPECT_EQ(byScore.Buttons[1], QString("Bob").leftJustified(20) + "      5       -75");
  EXPECT_EQ(byScore.Buttons[2], "####################    ###    ######");

  const ProfileMenuTexts byRating = ListProfiles(ClubFileFor(false), 2);
  EXPECT_EQ(byRating.Header, UiText(Text(ClubListHeader, 2)));
  EXPECT_EQ(byRating.Buttons[0], QString("Anna").leftJustified(20) + "       12    2,50");
  EXPECT_EQ(byRating.Buttons[1], QString("Bob").leftJustified(20) + "       45   -1,25");
  EXPECT_EQ(byRating.Buttons[4], "####################  #######  ######");
  EXPECT_NE(byScore.Header, byRating.Header);
}

TEST_F(ProfileMenuTest, PanelsHoldTheFirstThreePlacesOfTheClub) {
  const ProfileMenuTexts menu = ListProfiles(ClubFileFor(false), 1);
  EXPECT_EQ(menu.Panels[0], QString("Cleo").leftJustified(20) + "    2400");
  EXPECT_EQ(menu.Panels[2], QString("Eva").leftJustified(20) + "    2000");
}

TEST_F(ProfileMenuTest, LanModeListsTheLanClub) {
  const ProfileMenuTexts menu = ListProfiles(ClubFileFor(true), 1);
  EXPECT_TRUE(menu.Buttons[0].startsWith("Net "));
  EXPECT_TRUE(menu.Panels[0].startsWith("Lan "));
}

TEST_F(ProfileMenuTest, LongNamesAreCutToFitInTheFixedFont) {
  folder.Write(ComputerClubFileName,
               FileBytes(SealedClub({Profile("Maximilian Mustermann", 2.5, 12, 300)},
                                    {{"Wolfgang Amadeus Moz", 99999}})));
  // The "fixed" font at twice its size no longer fits a whole line on a button.
  CurrentSettings().FontScales[2] = 200;
  const QFontMetrics fixed(SlotFont("fixed", 11));
  const ProfileMenuTexts menu = ListProfiles(ClubFileFor(false), 2);

  EXPECT_LT(fixed.horizontalAdvance(menu.Buttons[0]), 361);
  EXPECT_TRUE(menu.Buttons[0].startsWith("Maxi"));
  EXPECT_TRUE(menu.Buttons[0].endsWith("...       12    2,50"));
  EXPECT_LT(fixed.horizontalAdvance(menu.Panels[0]), 251);
  EXPECT_TRUE(menu.Panels[0].endsWith("...   99999"));
  // Empty slots lose only their own marks, never get dots.
  EXPECT_FALSE(menu.Buttons[1].contains("..."));
}

TEST_F(ProfileMenuTest, UnreadableFileShowsEmptySlots) {
  QFile::remove(folder.Path(ComputerClubFileName));
  const ProfileMenuTexts menu = ListProfiles(ClubFileFor(false), 1);
  for (const QString& button : menu.Buttons)
    EXPECT_EQ(button, "####################    ###    ######");
}

}  // namespace
}  // namespace vantor
