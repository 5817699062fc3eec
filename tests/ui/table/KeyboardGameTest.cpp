#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include "BidDialog.h"
#include "Bidding.h"
#include "ChooseCard.h"
#include "ClubBuilder.h"
#include "ComputerBid.h"
#include "GameDriver.h"
#include "GameInfoDialog.h"
#include "Hand.h"
#include "LoginDialog.h"
#include "MainWindow.h"
#include "MenuScreen.h"
#include "SelfPlay.h"
#include "SkinButton.h"
#include "Sound.h"
#include "TableBuilder.h"
#include "TableScreen.h"

namespace vantor {
namespace {

constexpr int StepLimit = 100000;

QWidget* mainWindow = nullptr;  // while a test runs

// Brings the window to the front as a window manager does with a window that
// opens, or with the main window when a dialog over it closes; the offscreen
// platform only sometimes does it itself.
bool WaitActive(QWidget* window) {
  if (!window->isActiveWindow()) window->activateWindow();
  for (int wait = 0; wait < 100 && !window->isActiveWindow(); ++wait) QTest::qWait(10);
  return window->isActiveWindow();
}

// Where a key goes when the person presses it: the widget with the keyboard
// focus, else the active window.
QWidget* KeyTarget() {
  if (QApplication::activeWindow() == nullptr && mainWindow != nullptr) WaitActive(mainWindow);
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  return QApplication::activeWindow();
}

void Press(int key) {
  QWidget* target = KeyTarget();
  ASSERT_NE(target, nullptr) << "no window takes keys";
  QTest::keyClick(target, static_cast<Qt::Key>(key));
}

// Calls `keys` once a window has opened modally and come to the front, as the
// window manager brings it there for the person.
void WhenModalActive(std::function<void(QWidget*)> keys, int tries = 200) {
  QTimer::singleShot(10, [keys, tries] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isActiveWindow()) {
      ASSERT_GT(tries, 0) << "no window opened";
      WhenModalActive(keys, tries - 1);
      return;
    }
    keys(modal);
  });
}

void Type(const QString& text) {
  QWidget* target = KeyTarget();
  ASSERT_NE(target, nullptr) << "no window takes keys";
  QTest::keyClicks(target, text);
}

// A whole game played with the keyboard alone: a key leaves the start
// screen, Tab and Enter choose "New Player", the login window is typed in,
// Enter presses "To Begin", "Ok" and "Next game", bids are typed, the arrows
// choose each card and Enter plays it. The person bids and plays as the
// computer would in his chair, so the engine alone plays the same game.
class KeyboardGameTest : public testing::Test {
 protected:
  void SetUp() override {
    saved = CurrentSettings();
    CurrentSettings().FlyingCards = false;
    SetSoundOn(false);
    form.Driver().SetShuffleSeeds([this] { return seed++; });
    mainWindow = &form;
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  void TearDown() override {
    mainWindow = nullptr;
    CurrentSettings() = saved;
  }

  const TableState& State() const { return form.Driver().GameTable().State; }
  TableScreen& Table() { return form.TableView(); }

  // Tab walks the menu to "New Player"; the login window is answered by keys.
  void NewPlayerByKeys(const QString& name) {
    QWidget* newPlayer = form.findChild<SkinButton*>("NewPlayerButton");
    for (int tabs = 0; tabs < 12 && QApplication::focusWidget() != newPlayer; ++tabs)
      Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), newPlayer);
    WhenModalActive([name](QWidget* modal) {
      ASSERT_NE(qobject_cast<LoginDialog*>(modal), nullptr);
      Type(name);
      Press(Qt::Key_Return);
    });
    Press(Qt::Key_Return);
  }

  // The bid the computer would make in the person's chair, typed.
  void BidByKeys() {
    TableState scratch = State();
    ComputerBid(scratch, 4, NotBid);
    const int bid = NearestAllowedBid(State().Bids[2], scratch.Bids[4]);
    ASSERT_TRUE(WaitActive(Table().BidWindow()));
    Type(bid == 0 ? "n" : QString::number(bid));
    if (bid == 1) Press(Qt::Key_Return);  // "1" waits for a second digit
    ASSERT_FALSE(Table().BidWindow()->isVisible());
    EXPECT_EQ(State().Bids[4], bid);
  }

  // The arrows walk the playable cards only, to the computer's card; Enter plays it.
  void PlayByKeys() {
    const int wanted = ChooseCard(State(), 4).Slot;
    const int cards = State().CardsLeft[4];
    if (Table().FramedSlot() == 0) Press(Qt::Key_Right);
    for (int presses = 0; presses <= cards && Table().FramedSlot() != wanted; ++presses) {
      ASSERT_EQ(IllegalCard(State(), 4, Table().FramedSlot()), Illegal::None);
      Press(Qt::Key_Right);
    }
    ASSERT_EQ(Table().FramedSlot(), wanted);
    Press(Qt::Key_Return);
    ASSERT_EQ(State().CardsLeft[4], cards - 1) << "Enter did not play the chosen card";
  }

  void Tick() {
    // The game information window opens modally inside the tick that ends the game.
    // Timers fire only once a window's own event loop runs: one watch is enough.
    if (!infoWatched) {
      infoWatched = true;
      QTimer::singleShot(0, [this] {
        infoWatched = false;
        QWidget* info = QApplication::activeModalWidget();
        if (qobject_cast<GameInfoDialog*>(info) == nullptr || !info->isVisible()) return;
        ASSERT_TRUE(WaitActive(info));
        infoClosedByKey = true;
        Press(Qt::Key_Return);
      });
    }
    form.Driver().OnTick();
  }

  void Step() {
    const bool buttonWaits =
        (Table().ActionButton()->isVisible() && Table().ActionButton()->isEnabled()) ||
        (Table().ExitButton()->isVisible() && Table().ExitButton()->isEnabled());
    if (Table().BidWindow()->isVisible()) {
      ASSERT_NO_FATAL_FAILURE(BidByKeys());
    } else if (State().Phase == Phase::PersonPlays) {
      ASSERT_NO_FATAL_FAILURE(PlayByKeys());
    } else if (buttonWaits) {
      Press(Qt::Key_Return);
    } else {
      ASSERT_TRUE(form.Driver().TickTimer().isActive())
          << "the table is stuck in phase " << static_cast<int>(State().Phase);
      Tick();
    }
  }

  testing_support::ClubFolder folder;
  Settings saved;
  MainWindow form;
  std::uint32_t seed = 1;
  bool infoClosedByKey = false;
  bool infoWatched = false;
};

TEST_F(KeyboardGameTest, PlaysAWholeGameWithKeysAlone) {
  Press(Qt::Key_Space);
  ASSERT_TRUE(form.Driver().GameTable().MenuUp);
  ASSERT_NO_FATAL_FAILURE(NewPlayerByKeys("Keys"));
  ASSERT_TRUE(State().GameRunning);
  int step = 0;
  for (; step < StepLimit && State().GameRunning; ++step) ASSERT_NO_FATAL_FAILURE(Step());
  ASSERT_LT(step, StepLimit);
  EXPECT_TRUE(infoClosedByKey);
  EXPECT_TRUE(form.Driver().GameTable().MenuUp);

  vantor::Table engine;
  testing_support::RecordingEffects effects;
  effects.Player = {"Keys", 0, 0};
  PlayWholeGame(engine, effects);
  EXPECT_EQ(State().TeamScore, engine.State.TeamScore);
  EXPECT_EQ(State().GameResult, engine.State.GameResult);
  EXPECT_EQ(State().HandNo, engine.State.HandNo);
}

// Escape asks whether to leave: Enter keeps the default "No", Tab goes to "Yes".
TEST_F(KeyboardGameTest, EscapeAsksToLeaveAndTheAnswerIsTyped) {
  Press(Qt::Key_Space);
  ASSERT_NO_FATAL_FAILURE(NewPlayerByKeys("Quit"));
  ASSERT_TRUE(State().GameRunning);
  for (const bool leave : {false, true}) {
    WhenModalActive([leave](QWidget* question) {
      auto* box = qobject_cast<QMessageBox*>(question);
      ASSERT_NE(box, nullptr);
      QWidget* yes = box->button(QMessageBox::Yes);
      for (int tabs = 0; leave && tabs < 4 && QApplication::focusWidget() != yes; ++tabs)
        Press(Qt::Key_Tab);
      ASSERT_EQ(QApplication::focusWidget() == yes, leave);
      Press(Qt::Key_Return);
    });
    Press(Qt::Key_Escape);
    EXPECT_EQ(State().GameRunning, !leave);
  }
  EXPECT_TRUE(form.Driver().GameTable().MenuUp);
}

TEST_F(KeyboardGameTest, F1OpensTheHelpFromEveryScreen) {
  QSignalSpy help(form.TableMenu()->findChild<QAction*>("Help"), &QAction::triggered);
  auto closeWhatOpened = [] {
    QTimer::singleShot(0, [] {
      QWidget* opened = QApplication::activeModalWidget();
      if (opened != nullptr && WaitActive(opened)) Press(Qt::Key_Escape);
    });
  };
  closeWhatOpened();
  Press(Qt::Key_F1);
  EXPECT_TRUE(form.Driver().GameTable().StartScreenUp);
  Press(Qt::Key_Space);
  closeWhatOpened();
  Press(Qt::Key_F1);
  EXPECT_EQ(help.count(), 2);
}

}  // namespace
}  // namespace vantor
