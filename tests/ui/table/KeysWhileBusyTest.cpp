#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <algorithm>

#include "BidDialog.h"
#include "Bidding.h"
#include "ChooseCard.h"
#include "ClubBuilder.h"
#include "GameDriver.h"
#include "MainWindow.h"
#include "PersonMoves.h"
#include "SkinButton.h"
#include "Sound.h"
#include "TableScreen.h"

namespace vantor {
namespace {

constexpr int StepLimit = 10000;

// Keys typed on the table while the game cannot take them yet: real key
// events to the main window, as the keyboard gives them.
class KeysWhileBusyTest : public testing::Test {
 protected:
  void SetUp() override {
    saved = CurrentSettings();
    CurrentSettings().FlyingCards = false;
    SetSoundOn(false);
    form.Driver().SetWaiting([](int) {});
    form.show();
    form.LeaveStartScreen();
    testing_support::PressNewPlayer(form, "Tester");
    form.TableView().ActionButton()->click();
  }
  void TearDown() override { CurrentSettings() = saved; }

  const TableState& State() const { return form.Driver().GameTable().State; }
  SkinButton* Action() { return form.TableView().ActionButton(); }

  // Plays on as a person would until `done`.
  template <class Done>
  void PlayUntil(Done done) {
    for (int step = 0; step < StepLimit && !done(); ++step) {
      if (form.TableView().BidWindow()->isVisible()) {
        testing_support::BidAsComputer(form);
      } else if (State().Phase == Phase::PersonPlays) {
        testing_support::ClickCard(form, ChooseCard(State(), 4).Slot);
      } else if (Action()->isEnabled()) {
        Action()->click();
      } else {
        form.Driver().OnTick();
      }
    }
    ASSERT_TRUE(done()) << "phase " << static_cast<int>(State().Phase);
  }

  testing_support::ClubFolder folder;
  Settings saved;
  MainWindow form;
};

TEST_F(KeysWhileBusyTest, EnterPressedWhileTheOthersPlayCollectsTheTrickOnceItIsComplete) {
  // A trick in which the person is not the last to play: after his card the table is busy.
  PlayUntil([&] { return State().Phase == Phase::PersonPlays && State().TrickCards[4].IsEmpty(); });
  testing_support::ClickCard(form, ChooseCard(State(), 4).Slot);
  ASSERT_TRUE(form.Driver().Busy());
  ASSERT_FALSE(Action()->isEnabled());

  QTest::keyClick(&form, Qt::Key_Return);
  PlayUntil([&] { return State().Phase == Phase::TrickComplete; });
  QCoreApplication::processEvents();
  EXPECT_NE(State().Phase, Phase::TrickComplete) << "the Enter was lost";
}

TEST_F(KeysWhileBusyTest, EnterPressedBeforeThePersonsTurnIsDroppedThere) {
  // The others play to a trick the person has yet to play to.
  PlayUntil([&] {
    int most = 0;
    int least = 13;
    for (SeatIndex seat = 1; seat <= SeatCount; ++seat) {
      most = std::max<int>(most, State().CardsLeft[seat]);
      least = std::min<int>(least, State().CardsLeft[seat]);
    }
    return form.Driver().Busy() && State().Phase != Phase::TrickComplete &&
           State().CardsLeft[4] == most && least < most;
  });
  QTest::keyClick(&form, Qt::Key_Return);
  PlayUntil([&] { return State().Phase == Phase::PersonPlays; });
  QCoreApplication::processEvents();
  testing_support::ClickCard(form, ChooseCard(State(), 4).Slot);
  PlayUntil([&] { return State().Phase == Phase::TrickComplete; });
  QCoreApplication::processEvents();
  EXPECT_EQ(State().Phase, Phase::TrickComplete)
      << "an Enter of before his card collected the trick";
}

TEST_F(KeysWhileBusyTest, ADigitTypedBeforeTheBidDialogHasTheKeyboardIsTheBid) {
  PlayUntil([&] { return form.TableView().BidWindow()->isVisible(); });
  const int bid = NearestAllowedBid(State().Bids[2], 4);
  ASSERT_GE(bid, 2);
  ASSERT_LE(bid, 9);
  // The main window still has the keyboard.
  QTest::keyClick(&form, static_cast<char>('0' + bid));
  EXPECT_EQ(State().Bids[4], bid);
  EXPECT_FALSE(form.TableView().BidWindow()->isVisible());
}

}  // namespace
}  // namespace vantor
