/*
 * Plays a MainWindow through whole games as a person would, checking what each game leaves in the
 * club file, the profiles, the history files and the menu. While a click waits on a modal window,
 * a 5 ms QTimer answers whichever modal window is active, and records what the end-of-cycle and
 * world result windows showed. PlayToTheMenu then presses the table's buttons, bids and plays as
 * the computer would, or ticks the driver, until the game stops. The fixture saves the settings
 * and restores them afterwards, collects sound names through a listener and hands out shuffle
 * seeds 1, 2, 3 and so on, so each run deals the same cards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "BidDialog.h"
#include "Bidding.h"
#include "ChooseCard.h"
#include "ClubBuilder.h"
#include "ClubFiles.h"
#include "ComputerBid.h"
#include "CycleEndWindow.h"
#include "GameDriver.h"
#include "GameEnd.h"
#include "GameInfoDialog.h"
#include "History.h"
#include "LoginDialog.h"
#include "MainWindow.h"
#include "NoticeWatch.h"
#include "PersonMoves.h"
#include "PictureBox.h"
#include "ProgramFolder.h"
#include "QtPrinters.h"
#include "SkinButton.h"
#include "Sound.h"
#include "TableScreen.h"
#include "TableSounds.h"
#include "TextEntries.h"
#include "UiText.h"
#include "WorldResultDialog.h"

namespace vantor {
namespace {

using testing_support::ClubFolder;
using testing_support::NoticeWatch;
using testing_support::Profile;

// Bounds PlayToTheMenu's loop, so a table that never ends its game fails the assertion instead of
// hanging the test.
constexpr int StepLimit = 10000;

// Both partnerships one point from the end, so that the first hand ends the game.
void StartAtTheBrink(Table& table) {
  // Installed through SetGameStartHook, this runs as each game starts, so in the cycle test every
  // one of the twenty games lasts a single hand.
  table.State.TeamScore[1] = -199;
  table.State.TeamScore[2] = 499;
}

// A player's games through the window: the login window, the table, the
// game's end and the windows it opens, each answered as a person would.
class PlayerGamesTest : public testing::Test {
 protected:
  // The settings are saved before any of them change, so TearDown can restore them whole. The
  // answerer starts before the menu is used, because a click that opens a modal window only
  // returns once that window closes, and the answers must come from the timer firing meanwhile.
  void SetUp() override {
    saved = CurrentSettings();
    CurrentSettings().FlyingCards = false;
    SetSoundOn(false);
    // Keeps every sound name in play order and ignores the second argument; the tests count
    // "WFiBest" and look for "WOpenFo" at the end.
    SetSoundListener([this](std::string_view name, bool) { sounds.emplace_back(name); });
    form.Driver().SetShuffleSeeds([this] { return seed++; });
    // Without the table's fixed pauses twenty games take seconds.
    form.Driver().SetWaiting([](int) {});
    answerer.setInterval(5);
    QObject::connect(&answerer, &QTimer::timeout, [this] { AnswerModalWindow(); });
    answerer.start();
    form.show();
    form.LeaveStartScreen();
  }
  // The listener captures this, so it is cleared before the fixture and its sounds vector go away.
  void TearDown() override {
    SetSoundListener({});
    CurrentSettings() = saved;
  }

  const TableState& State() const { return form.Driver().GameTable().State; }
  SkinButton* MenuButton(const char* name) { return form.findChild<SkinButton*>(name); }

  // Does nothing when no modal window is up, or when the window is of a type not listed here. Each
  // branch closes its window, so a later tick sees the next one.
  void AnswerModalWindow() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* login = qobject_cast<LoginDialog*>(modal)) {
      // The name is typed only while the field is enabled. The password goes into both the
      // password and the repeat field, so it suits both a known slot and a new player.
      if (login->NameField()->isEnabled()) login->NameField()->setText(loginName);
      login->PasswordField()->setText(loginPassword);
      login->RepeatField()->setText(loginPassword);
      login->OkButton()->click();
    } else if (auto* info = qobject_cast<GameInfoDialog*>(modal)) {
      info->accept();
    } else if (auto* endOfCycle = qobject_cast<CycleEndWindow*>(modal)) {
      QStringList lines;
      // Reads the labels Line1 to Line4 in order, so a comparison with CycleEndWindow::Lines
      // checks their order too.
      for (int line = 1; line <= 4; ++line)
        lines << endOfCycle->findChild<QLabel*>(QString("Line%1").arg(line))->text();
      endOfCycleShown.push_back(lines);
      endOfCycle->OkButton()->click();
    } else if (auto* offer = qobject_cast<WorldResultDialog*>(modal)) {
      worldResultOffered.push_back(offer->findChild<QLabel*>("scoreValue")->text());
      // Declines the offer and keeps only the score text it showed.
      offer->reject();
    } else if (auto* question = qobject_cast<QMessageBox*>(modal)) {
      // Any question box gets Yes, which is how the leaving test gets past its confirmation.
      question->button(QMessageBox::Yes)->click();
    }
  }

  // Plays the game on the table until "Exit to menu" has been pressed.
  void PlayToTheMenu() {
    // Checks run in a set order: a visible, enabled exit button goes first, so a finished game
    // returns to the menu. Next come the action button, then the bid window, then the person's own
    // card (seat 4), and only otherwise a tick.
    int step = 0;
    for (; step < StepLimit && State().GameRunning; ++step) {
      if (form.TableView().ExitButton()->isVisible() &&
          form.TableView().ExitButton()->isEnabled()) {
        form.TableView().ExitButton()->click();
      } else if (form.TableView().ActionButton()->isEnabled()) {
        form.TableView().ActionButton()->click();
      } else if (form.TableView().BidWindow()->isVisible()) {
        testing_support::BidAsComputer(form);
      } else if (State().Phase == Phase::PersonPlays) {
        testing_support::ClickCard(form, ChooseCard(State(), 4).Slot);
      } else {
        form.Driver().OnTick();
      }
    }
    // A fatal assertion here ends only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_LT(step, StepLimit) << "the game did not end";
  }

  // Scans slots 1 to ProfileSlotCount and returns the first profile whose name matches exactly, or
  // nullopt when none does.
  static std::optional<ClubProfile> ProfileNamed(const QString& name) {
    for (int slot = 1; slot <= ProfileSlotCount; ++slot) {
      const auto profile = ClubFileFor(false).Profile(slot);
      if (profile && profile->Name == name) return profile;
    }
    return std::nullopt;
  }

  // Anna, with 3.0, 7, 120 and password "ab", shows up in the tests as game counter 8, score
  // before 120 and ranking text ending "3,00".
  ClubFolder folder{{Profile("Anna", 3.0, 7, 120, "ab")}};
  NoticeWatch notices;
  Settings saved;
  MainWindow form;
  QTimer answerer;
  std::uint32_t seed = 1;
  QString loginName;
  QString loginPassword;
  std::vector<std::string> sounds;
  std::vector<QStringList> endOfCycleShown;
  std::vector<QString> worldResultOffered;  // the score each world result window offered
};

// Each game's result is added to cycleScore, and the rating is recomputed with RatingAfter, so the
// totals can be compared with the stored profile.
TEST_F(PlayerGamesTest, TwentyGamesEndACycleAndTheClubTakesItsScore) {
  form.Driver().SetGameStartHook(&StartAtTheBrink);
  loginName = "Cyclist";
  loginPassword = "pw";
  int cycleScore = 0;
  double rating = 0.0;
  for (int game = 1; game <= CycleLength; ++game) {
    SCOPED_TRACE(game);
    // The first game through "New Player"; later ones through the player's own button.
    const int slot = game == 1 ? NewPlayerSlot : 1;
    if (slot != NewPlayerSlot) {
      ASSERT_TRUE(MenuButton("ProfileButton1")->text().startsWith("Cyclist"));
    }
    MenuButton(slot == NewPlayerSlot ? "NewPlayerButton" : "ProfileButton1")->click();
    ASSERT_TRUE(State().GameRunning);
    ASSERT_EQ(State().GamesCounter, game);
    // ScoreBefore must equal the sum of the earlier games, e.g. 0 in game 1.
    ASSERT_EQ(State().ScoreBefore, cycleScore);
    ASSERT_NO_FATAL_FAILURE(PlayToTheMenu());
    cycleScore += State().GameResult;
    rating = RatingAfter(game, State().GameResult, rating);
    ASSERT_TRUE(form.Driver().GameTable().MenuUp);
    // The counts are cumulative, so this proves both windows open only after the last game of the
    // cycle.
    EXPECT_EQ(endOfCycleShown.size(), game == CycleLength ? 1u : 0u);
    EXPECT_EQ(worldResultOffered.size(), game == CycleLength ? 1u : 0u);
  }

  ASSERT_EQ(endOfCycleShown.size(), 1u);
  EXPECT_EQ(endOfCycleShown[0], CycleEndWindow::Lines(1, cycleScore, false));
  // After the end-of-cycle window, the cycle score is offered to the world list.
  ASSERT_EQ(worldResultOffered.size(), 1u);
  EXPECT_EQ(worldResultOffered[0], QString::number(cycleScore));
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "WFiBest"), 1);
  EXPECT_TRUE(notices.Notices.isEmpty()) << notices.Notices.join(" | ").toStdString();

  // The cycle score went to the top of the club and starts again from 0.
  const ClubLines lines = *ClubFileFor(false).Read();
  const ClubMember first = ReadClubLine(lines[FirstClubLine - 1]);
  EXPECT_EQ(first.Name, "Cyclist");
  EXPECT_EQ(first.Score, cycleScore);
  EXPECT_EQ(ReadClubLine(lines[FirstClubLine]).Name, "Member1");
  const auto player = ProfileNamed("Cyclist");
  ASSERT_TRUE(player);
  EXPECT_EQ(player->Games, CycleLength);
  EXPECT_EQ(player->CycleScore, 0);
  EXPECT_DOUBLE_EQ(player->Rating, rating);
  // The stored password is padded with spaces to five characters: "pw" is stored as "pw   ".
  EXPECT_EQ(player->Password, "pw   ");
  EXPECT_TRUE(ProfileNamed("Anna"));

  // Every game is in the history, and the menu shows the new club.
  const auto files = ListHistoryFiles(ProgramFolder());
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].Records, CycleLength);
  EXPECT_TRUE(MenuButton("ClubPanel1")->text().startsWith("Cyclist"));
  EXPECT_TRUE(MenuButton("ProfileButton1")->text().startsWith("Cyclist"));
}

// The club file is read before play and compared afterwards, and the size limit ends with its
// scope before the checks. Both notices must come in this order, no history file may exist, and
// Anna keeps her slot.
TEST_F(PlayerGamesTest, AFullDiskIsReportedAndTheGameStillEnds) {
  form.Driver().SetGameStartHook(&StartAtTheBrink);
  loginPassword = "ab";
  MenuButton("ProfileButton1")->click();
  ASSERT_TRUE(State().GameRunning);
  const QByteArray club = folder.Read(ComputerClubFileName);
  {
    // No record file can grow past a few bytes now.
    const testing_support::FileSizeLimit full(64);
    ASSERT_NO_FATAL_FAILURE(PlayToTheMenu());
  }
  EXPECT_TRUE(form.Driver().GameTable().MenuUp);
  EXPECT_EQ(notices.Notices,
            (QStringList{UiText(texts::CanntSaveHistory), UiText(texts::ErrorOfDiskWriting)}));
  EXPECT_EQ(folder.Read(ComputerClubFileName), club);
  EXPECT_TRUE(ListHistoryFiles(ProgramFolder()).empty());
  EXPECT_TRUE(MenuButton("ProfileButton1")->text().startsWith("Anna"));
}

// Seven stored games make this the eighth, and the stored 120 is its score before; seat 4 holds
// the person.
TEST_F(PlayerGamesTest, AKnownPlayerPlaysOnFromHisRecord) {
  ASSERT_TRUE(MenuButton("ProfileButton1")->text().startsWith("Anna"));
  loginPassword = "ab";
  MenuButton("ProfileButton1")->click();
  ASSERT_TRUE(State().GameRunning);
  EXPECT_EQ(State().GamesCounter, 8);
  EXPECT_EQ(State().ScoreBefore, 120);
  EXPECT_EQ(form.Driver().GameTable().Seating.SeatNames[4], "Anna");
}

// "ba" does not match Anna's "ab". Only the Escape queued after 50 ms closes the login window, so
// the click returns and no game starts.
TEST_F(PlayerGamesTest, AWrongPasswordStartsNoGame) {
  loginPassword = "ba";
  // The answerer keeps pressing Ok on the refused password; Escape ends the window.
  QTimer::singleShot(50,
                     [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
  MenuButton("ProfileButton1")->click();
  EXPECT_FALSE(State().GameRunning);
  EXPECT_TRUE(form.Driver().GameTable().MenuUp);
}

// The answerer says Yes to the confirmation. Leaving removes the profile, so the first button
// shows "#####", and no history file is written.
TEST_F(PlayerGamesTest, LeavingAGameCostsThePlayerHisProfile) {
  loginPassword = "ab";
  MenuButton("ProfileButton1")->click();
  ASSERT_TRUE(State().GameRunning);
  QAction* quit = form.TableMenu()->findChild<QAction*>("ExitToMenu");
  quit->trigger();
  EXPECT_FALSE(State().GameRunning);
  EXPECT_FALSE(ProfileNamed("Anna"));
  EXPECT_TRUE(MenuButton("ProfileButton1")->text().startsWith("#####"));
  EXPECT_TRUE(ListHistoryFiles(ProgramFolder()).empty());
}

// Slot 3 is empty, so the name field is enabled and takes loginName, and the game counter starts
// at 1.
TEST_F(PlayerGamesTest, AnEmptySlotLetsANewPlayerIn) {
  loginName = "Newcomer";
  MenuButton("ProfileButton3")->click();
  ASSERT_TRUE(State().GameRunning);
  EXPECT_EQ(State().GamesCounter, 1);
  EXPECT_EQ(form.Driver().GameTable().Seating.SeatNames[4], "Newcomer");
}

// The first click sets ClubRanking to 2 and Anna's line then ends with her rating "3,00"; a second
// click brings back the text ranked by score.
TEST_F(PlayerGamesTest, ModeSwitchesTheRankingOfTheList) {
  const QString byScore = MenuButton("ProfileButton1")->text();
  MenuButton("ModeButton")->click();
  EXPECT_EQ(CurrentSettings().ClubRanking, 2);
  EXPECT_NE(MenuButton("ProfileButton1")->text(), byScore);
  EXPECT_TRUE(MenuButton("ProfileButton1")->text().endsWith("3,00"));
  EXPECT_EQ(sounds.back(), "WOpenFo");
  MenuButton("ModeButton")->click();
  EXPECT_EQ(MenuButton("ProfileButton1")->text(), byScore);
}

}  // namespace
}  // namespace vantor
