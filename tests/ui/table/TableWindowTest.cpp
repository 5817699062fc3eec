#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "BidDialog.h"
#include "Bidding.h"
#include "ChooseCard.h"
#include "ClubBuilder.h"
#include "ComputerBid.h"
#include "FlightOverlay.h"
#include "GameDriver.h"
#include "GameInfoDialog.h"
#include "Hand.h"
#include "LoginDialog.h"
#include "MainWindow.h"
#include "PackFolder.h"
#include "PersonMoves.h"
#include "PictureBox.h"
#include "Salute.h"
#include "SelfPlay.h"
#include "SkinButton.h"
#include "Sound.h"
#include "TableBuilder.h"
#include "TableGeometry.h"
#include "TableScreen.h"
#include "TableSounds.h"

namespace vantor {
namespace {

constexpr int StepLimit = 100000;

// Plays one whole game through the window as a person would: "New Player",
// "To Begin", bids in the dialog, clicks on cards, "Ok", "Next game" and
// "Exit to menu". The person bids and plays as the computer would in his
// chair, so the engine alone can play the same game for comparison.
class TableWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    saved = CurrentSettings();
    // Flights are watched by a test of their own; here they would only take time.
    CurrentSettings().FlyingCards = false;
    // The listener still hears every request; the sound device stays quiet.
    SetSoundOn(false);
    SetSoundListener([this](std::string_view name, bool) { sounds.emplace_back(name); });
    form.Driver().SetShuffleSeeds([this] { return seed++; });
    form.show();
    form.LeaveStartScreen();
  }
  void TearDown() override {
    SetSoundListener({});
    CurrentSettings() = saved;
  }

  const TableState& State() const { return form.Driver().GameTable().State; }

  void PressNewPlayer(const QString& name) {
    QTimer::singleShot(0, [name] {
      auto* login = qobject_cast<LoginDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(login, nullptr);
      login->NameField()->setText(name);
      login->OkButton()->click();
    });
    form.findChild<SkinButton*>("NewPlayerButton")->click();
  }

  void ClickCard(int slot) { testing_support::ClickCard(form, slot); }

  // The first playable card, or 0.
  int IllegalSlot() const {
    for (int slot = 1; slot <= State().CardsLeft[4]; ++slot) {
      if (IllegalCard(State(), 4, slot) != Illegal::None) return slot;
    }
    return 0;
  }

  void Tick() {
    // The game information window opens modally inside the tick that ends the game.
    QTimer::singleShot(0, [this] {
      if (auto* info = qobject_cast<GameInfoDialog*>(QApplication::activeModalWidget())) {
        infoShown = info->Value(1);
        info->accept();
      }
    });
    form.Driver().OnTick();
  }

  void PersonPlays() {
    const int illegal = IllegalSlot();
    if (illegal != 0 && !refusalSeen) {
      const TableState before = State();
      sounds.clear();
      ClickCard(illegal);
      EXPECT_EQ(State().CardsLeft[4], before.CardsLeft[4]);
      EXPECT_EQ(State().Phase, before.Phase);
      EXPECT_EQ(sounds, std::vector<std::string>{"WWrongs"});
      refusalSeen = true;
    }
    const int cards = State().CardsLeft[4];
    ClickCard(ChooseCard(State(), 4).Slot);
    ASSERT_EQ(State().CardsLeft[4], cards - 1) << "a legal card was not taken";
  }

  // One thing a person does, or one tick when the table is not waiting for him.
  void Step() {
    BidDialog* dialog = form.TableView().BidWindow();
    if (form.TableView().ExitButton()->isEnabled() && form.TableView().ExitButton()->isVisible()) {
      form.TableView().ExitButton()->click();
    } else if (form.TableView().ActionButton()->isEnabled()) {
      form.TableView().ActionButton()->click();
    } else if (dialog->isVisible()) {
      ASSERT_EQ(State().Phase, Phase::PersonBids);
      const int bid = testing_support::BidAsComputer(form);
      EXPECT_FALSE(dialog->isVisible());
      EXPECT_EQ(State().Bids[4], bid);
    } else if (State().Phase == Phase::PersonPlays) {
      ASSERT_NO_FATAL_FAILURE(PersonPlays());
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
  std::vector<std::string> sounds;
  bool refusalSeen = false;
  QString infoShown;
};

TEST_F(TableWindowTest, PlaysAGameToItsEndWithTheEnginesScores) {
  PressNewPlayer("Tester");
  ASSERT_TRUE(State().GameRunning);
  ASSERT_TRUE(form.TableView().ActionButton()->isVisible());
  int hands = 0;
  int step = 0;
  for (; step < StepLimit && State().GameRunning; ++step) {
    if (form.TableView().ActionButton()->isEnabled() && State().Phase == Phase::HandScored) ++hands;
    ASSERT_NO_FATAL_FAILURE(Step());
  }
  ASSERT_LT(step, StepLimit);
  EXPECT_TRUE(refusalSeen);
  EXPECT_EQ(infoShown, "1");
  EXPECT_TRUE(form.Driver().GameTable().MenuUp);
  EXPECT_FALSE(form.TableView().ActionButton()->isVisible());
  EXPECT_EQ(form.Driver().TickTimer().interval(), 20);

  Table engine;
  testing_support::RecordingEffects effects;
  effects.Player = {"Tester", 0, 0};
  PlayWholeGame(engine, effects);
  EXPECT_EQ(State().TeamScore, engine.State.TeamScore);
  EXPECT_EQ(State().TeamBags, engine.State.TeamBags);
  EXPECT_EQ(State().GameResult, engine.State.GameResult);
  EXPECT_EQ(State().HandNo, engine.State.HandNo);
  EXPECT_EQ(hands + 1, State().HandNo);
}

// The access number typed on the chat button shows the computers' hands of
// seats 1 and 2 and hides them again; seat 3 stays covered.
TEST_F(TableWindowTest, TheChatButtonsAccessNumberTurnsTheOpenHandsOnAndOff) {
  PressNewPlayer("Peeker");
  const QImage covered1 = form.TableView().HandBox(1)->Canvas().copy();
  const QImage covered3 = form.TableView().HandBox(3)->Canvas().copy();
  QTest::keyClicks(form.TableView().SendChatButton(), "40517");
  EXPECT_NE(form.TableView().HandBox(1)->Canvas(), covered1);
  EXPECT_EQ(form.TableView().HandBox(3)->Canvas(), covered3);
  QTest::keyClicks(form.TableView().SendChatButton(), "40517");
  EXPECT_EQ(form.TableView().HandBox(1)->Canvas(), covered1);
}

// Against the computer a chat line only shows in the table's own strip.
TEST_F(TableWindowTest, AChatLineAgainstTheComputerShowsInTheStrip) {
  PressNewPlayer("Talker");
  const QImage empty = form.findChild<PictureBox*>("MessageArea")->Canvas().copy();
  ASSERT_TRUE(form.TableView().ChatInput()->isEnabled());
  form.TableView().ChatInput()->setText("hello");
  QTest::keyClick(form.TableView().ChatInput(), Qt::Key_Return);
  EXPECT_TRUE(form.TableView().ChatInput()->text().isEmpty());
  EXPECT_NE(form.findChild<PictureBox*>("MessageArea")->Canvas(), empty);
  // Enter went to the chat line, not to "To Begin".
  EXPECT_EQ(form.Driver().GameTable().State.HandStartState, HandDealt);
}

TEST_F(TableWindowTest, LeavingThroughThePopupMenuClosesTheBidDialogAndReturnsToTheMenu) {
  PressNewPlayer("Quitter");
  // Seat 3 bids first in a new player's first hand; the person bids next.
  ASSERT_EQ(State().FirstBidder, 3);
  form.TableView().ActionButton()->click();
  Tick();
  ASSERT_TRUE(form.TableView().BidWindow()->isVisible());
  QTimer::singleShot(0, [] {
    auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(question, nullptr);
    question->button(QMessageBox::Yes)->click();
  });
  QAction* quit = form.TableMenu()->findChild<QAction*>("ExitToMenu");
  ASSERT_NE(quit, nullptr);
  ASSERT_TRUE(quit->isEnabled());
  quit->trigger();
  EXPECT_FALSE(form.TableView().BidWindow()->isVisible());
  EXPECT_FALSE(State().GameRunning);
  EXPECT_TRUE(form.Driver().GameTable().MenuUp);
}

// Calls back for every event of the program.
class FunctionFilter : public QObject {
 public:
  explicit FunctionFilter(std::function<void(QObject*, QEvent*)> seen) : seen_(std::move(seen)) {
    qApp->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    seen_(watched, event);
    return false;
  }

 private:
  std::function<void(QObject*, QEvent*)> seen_;
};

// Counts how often the flight is put over the window and how many frames it paints.
class FlightWatch : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) ++Motions;
    if (event->type() == QEvent::Paint) ++Frames;
    return false;
  }
  int Motions = 0;
  int Frames = 0;
};

// With "Fly-Cards" on, each card of the first trick flies to its place and
// is drawn there; "Ok" sweeps the four off and leaves the centre bare.
TEST_F(TableWindowTest, FlyingCardsLandInTheTrickAndTheTrickSweepsOff) {
  CurrentSettings().FlyingCards = true;
  CurrentSettings().GameSpeed = 6;
  auto* overlay = form.findChild<FlightOverlay*>();
  ASSERT_NE(overlay, nullptr);
  FlightWatch watch;
  overlay->installEventFilter(&watch);
  PressNewPlayer("Flyer");
  for (int step = 0; step < StepLimit && !IsPlaying(State().Phase); ++step) {
    ASSERT_NO_FATAL_FAILURE(Step());
  }
  const QImage bare = form.TableView().TrickArea()->Canvas().copy();
  EXPECT_EQ(watch.Motions, 0);

  int played = 0;
  for (int step = 0; step < StepLimit && State().Phase != Phase::TrickComplete; ++step) {
    ASSERT_NO_FATAL_FAILURE(Step());
    if (State().TrickPosition - 1 != played) {
      played = State().TrickPosition - 1;
      EXPECT_EQ(watch.Motions, played);
      EXPECT_FALSE(overlay->isVisible());
    }
  }
  ASSERT_EQ(State().Phase, Phase::TrickComplete);
  EXPECT_EQ(watch.Motions, 4);
  EXPECT_GT(watch.Frames, 4 * 50);
  const QImage trick = form.TableView().TrickArea()->Canvas().copy();
  for (int seat = 1; seat <= SeatCount; ++seat) {
    // The middle of each seat's cell now shows a card.
    const QPoint offset = geometry::PlayedCardOf(seat);
    const QPoint middle(offset.x() + 35, offset.y() + 48);
    EXPECT_NE(trick.pixel(middle), bare.pixel(middle)) << "seat " << seat;
  }

  form.TableView().ActionButton()->click();
  EXPECT_EQ(watch.Motions, 5);
  EXPECT_FALSE(overlay->isVisible());
  EXPECT_EQ(form.TableView().TrickArea()->Canvas(), bare);
  EXPECT_EQ(State().TrickPosition, 1);
}

// With the salute on cards, a legal card is played after the firework; a
// refused card gets none.
TEST_F(TableWindowTest, SaluteOnCardsGreetsOnlyALegalCard) {
  CurrentSettings().SaluteCards = true;
  LinkBuiltPack("QelCGraph1.dll", folder.Folder());
  int salutes = 0;
  FunctionFilter watch([&salutes](QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->objectName() == SaluteName) ++salutes;
  });
  PressNewPlayer("Saluter");
  for (int step = 0; step < StepLimit && State().Phase != Phase::PersonPlays; ++step) {
    ASSERT_NO_FATAL_FAILURE(Step());
  }
  if (const int illegal = IllegalSlot(); illegal != 0) {
    ClickCard(illegal);
    EXPECT_EQ(salutes, 0);
  }
  const int cards = State().CardsLeft[4];
  ClickCard(ChooseCard(State(), 4).Slot);
  EXPECT_EQ(State().CardsLeft[4], cards - 1);
  EXPECT_EQ(salutes, 1);
}

TEST_F(TableWindowTest, EnterPressesTheEnabledActionButton) {
  PressNewPlayer("Keys");
  ASSERT_EQ(State().HandStartState, HandDealt);
  QTest::keyClick(&form, Qt::Key_Return);
  EXPECT_EQ(State().HandStartState, HandBegun);
  EXPECT_TRUE(form.Driver().TickTimer().isActive());
  // "Ok" is disabled until a trick is complete: Space does nothing now.
  const TableState before = State();
  QTest::keyClick(&form, Qt::Key_Space);
  EXPECT_EQ(State().Phase, before.Phase);
}

TEST_F(TableWindowTest, ClosingDuringAGameAsksFirstAndNoKeepsTheGame) {
  PressNewPlayer("Stayer");
  auto answer = [](QMessageBox::StandardButton button) {
    QTimer::singleShot(0, [button] {
      auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(question, nullptr);
      question->button(button)->click();
    });
  };
  sounds.clear();
  answer(QMessageBox::No);
  EXPECT_FALSE(form.close());
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(State().GameRunning);
  EXPECT_EQ(sounds, std::vector<std::string>{"WOpenFo"});
  answer(QMessageBox::Yes);
  EXPECT_TRUE(form.close());
  EXPECT_FALSE(State().GameRunning);
}

}  // namespace
}  // namespace vantor
