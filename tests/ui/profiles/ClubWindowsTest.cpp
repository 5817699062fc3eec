#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "ClubBuilder.h"
#include "ClubFiles.h"
#include "CycleEndWindow.h"
#include "ProgramFolder.h"
#include "QtPrinters.h"
#include "RecordPictures.h"
#include "SkinButton.h"
#include "TextEntries.h"
#include "TopTenWindow.h"
#include "UiText.h"

namespace vantor {
namespace {

using testing_support::ClubFolder;
using testing_support::FileBytes;
using testing_support::SealedClub;

TEST(TopTenWindowTest, ListsTheClubOfTheModeWithTheFirstThreeInRed) {
  ClubFolder folder;
  folder.Write(ComputerClubFileName,
               FileBytes(SealedClub({}, {{"Anna", 2000}, {"Bob", 1800}, {"Cleo", 1600}})));
  folder.Write(LanClubFileName, FileBytes(SealedClub({}, {{"Net", 700}})));

  const TopTenWindow local(ClubFileFor(false), false);
  EXPECT_EQ(local.windowTitle(), UiText(texts::TopTen));
  EXPECT_EQ(local.Title(), UiText(texts::WindowsLocalGamesWithPC));
  ASSERT_EQ(local.Rows().size(), 10u);
  const TopTenRow& first = local.Rows()[0];
  EXPECT_EQ(first.Place, "1.");
  EXPECT_EQ(first.Name, "Anna");
  EXPECT_EQ(first.Score, "2000");
  EXPECT_EQ(local.Rows()[2].Colour, QColor(255, 0, 0));
  EXPECT_EQ(local.Rows()[3].Colour, QColor(0, 0, 128));
  EXPECT_EQ(local.Rows()[9].Place, "10.");

  const TopTenWindow lan(ClubFileFor(true), true);
  EXPECT_EQ(lan.Title(), UiText(texts::WindowsNetGames));
  EXPECT_EQ(lan.Rows()[0].Name, "Net");
}

TEST(TopTenWindowTest, EscapeCloses) {
  ClubFolder folder;
  TopTenWindow form(ClubFileFor(false), false);
  form.show();
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
}

// One outcome of a cycle: the place reached and what the window shows.
struct CycleOutcome {
  const char* name;
  int place;
  bool lanGame;
  const char* sound;
  std::vector<const TextEntry*> lines;  // the result line sits third
  int stillFrame;
};

class CycleEndWindowTest : public testing::TestWithParam<CycleOutcome> {};

TEST_P(CycleEndWindowTest, ShowsTheOutcomeOfTheCycle) {
  const CycleOutcome& outcome = GetParam();
  const CycleEndWindow form(outcome.place, 1234, outcome.lanGame, false);
  EXPECT_EQ(form.windowTitle(), UiText(texts::TheCompletionOfGame));
  EXPECT_EQ(CycleEndWindow::Sound(outcome.place), outcome.sound);
  const QStringList expected = {UiText(*outcome.lines[0]), UiText(*outcome.lines[1]),
                                UiText(texts::Result) + ": 1234", UiText(*outcome.lines[2])};
  EXPECT_EQ(CycleEndWindow::Lines(outcome.place, 1234, outcome.lanGame), expected);
  for (int line = 1; line <= 4; ++line) {
    EXPECT_EQ(form.findChild<QLabel*>(QString("Line%1").arg(line))->text(), expected[line - 1]);
  }
  // Without animation the picture rests on its frame; a medal only for a place in the club.
  EXPECT_EQ(form.Frame(), outcome.stillFrame);
  EXPECT_EQ(form.findChild<QLabel*>("ImageMedal") != nullptr, outcome.place >= 1);
}

INSTANTIATE_TEST_SUITE_P(
    Places, CycleEndWindowTest,
    testing::Values(CycleOutcome{"BestAgainstTheComputer",
                                 1,
                                 false,
                                 "WFiBest",
                                 {&texts::Congratulations, &texts::YourResultTheBest,
                                  &texts::YouBecomeAMasterOfTheOrder},
                                 25},
                    CycleOutcome{"BestInALanGame",
                                 1,
                                 true,
                                 "WFiBest",
                                 {&texts::Congratulations, &texts::YourResultTheBest,
                                  &texts::YouBecomeABachelorOfTheOrder},
                                 25},
                    CycleOutcome{"SecondPlace",
                                 2,
                                 false,
                                 "WFiGood",
                                 {&texts::Congratulations, &texts::GoodResult,
                                  &texts::YouHaveHittedInTopTenPlayers},
                                 24},
                    CycleOutcome{"TenthPlace",
                                 10,
                                 true,
                                 "WFiGood",
                                 {&texts::Congratulations, &texts::GoodResult,
                                  &texts::YouHaveHittedInTopTenPlayers},
                                 24},
                    CycleOutcome{"NoPlace",
                                 0,
                                 false,
                                 "WFiBads",
                                 {&texts::OurRegrets, &texts::YourResultKeepsToWishBest,
                                  &texts::YouHaveNotHittedInTenBestPlayers},
                                 3}),
    [](const testing::TestParamInfo<CycleOutcome>& info) { return info.param.name; });

TEST(CycleEndAnimationTest, ClubPlacePicturesRunOnceTheRainGoesOn) {
  CycleEndWindow best(1, 10, false, true);
  CycleEndWindow none(0, 10, false, true);
  EXPECT_EQ(best.Frame(), 0);
  for (int tick = 1; tick < RecordPictureFrames; ++tick) {
    best.AnimationTick();
    none.AnimationTick();
  }
  EXPECT_EQ(best.Frame(), RecordPictureFrames - 1);
  EXPECT_FALSE(best.Animating());
  none.AnimationTick();
  EXPECT_EQ(none.Frame(), 0);
  EXPECT_TRUE(none.Animating());
}

TEST(CycleEndAnimationTest, OkCloses) {
  CycleEndWindow form(3, 10, false, false);
  EXPECT_FALSE(form.Animating());
  form.show();
  form.OkButton()->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace vantor
