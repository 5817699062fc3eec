#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ChooseCard.h"
#include "ClubBuilder.h"
#include "GameDriver.h"
#include "LanTexts.h"
#include "LanWaitDialog.h"
#include "LoginDialog.h"
#include "MainWindow.h"
#include "PersonMoves.h"
#include "SkinButton.h"
#include "Sound.h"
#include "TableScreen.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

constexpr int StepLimit = 200000;

quint16 FreePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

// Runs `act` once on the first modal window of type T that comes up.
template <typename T>
void WhenShown(std::function<void(T*)> act) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget())) {
      poll->stop();
      poll->deleteLater();
      act(window);
    }
  });
  poll->start();
}

// Two main windows in one program, a server and its client, open a LAN game
// through their login and wait windows and play over TCP on 127.0.0.1.
class TableLanTest : public testing::Test {
 protected:
  void SetUp() override {
    saved = CurrentSettings();
    CurrentSettings().LanMode = true;
    CurrentSettings().FlyingCards = false;
    SetSoundOn(false);
    for (MainWindow* form : {&server, &client}) {
      form->show();
      form->LeaveStartScreen();
    }
  }
  void TearDown() override { CurrentSettings() = saved; }

  static void LogIn(LoginDialog* login, const QString& name, bool asClient, quint16 port) {
    login->NameField()->setText(name);
    if (asClient) {
      login->ClientItem()->click();
      login->AddressField()->setText("127.0.0.1");
    }
    login->PortField()->setText(QString::number(port));
    login->OkButton()->click();
  }

  // The server opens the game, the client joins it while the server waits,
  // and the server starts it as soon as its wait window lets it.
  void OpenGame() {
    const quint16 port = FreePort();
    WhenShown<LoginDialog>([port](LoginDialog* login) { LogIn(login, "Boss", false, port); });
    WhenShown<LanWaitDialog>([this, port](LanWaitDialog* wait) {
      serverWaitStatus = wait->StatusLine()->text();
      WhenShown<LoginDialog>([port](LoginDialog* login) { LogIn(login, "Cli", true, port); });
      client.findChild<SkinButton*>("NewPlayerButton")->click();
      for (int i = 0; i < StepLimit && !wait->OkButton()->isEnabled(); ++i)
        QCoreApplication::processEvents();
      secondPlayerShown = wait->PlayerLine(2)->isVisible();
      wait->OkButton()->click();
    });
    server.findChild<SkinButton*>("NewPlayerButton")->click();
  }

  // What the person at one table does next, or one tick of its timer.
  static void Step(MainWindow& form) {
    const TableState& state = form.Driver().GameTable().State;
    if (!state.GameRunning) return;
    if (form.TableView().ActionButton()->isVisible() &&
        form.TableView().ActionButton()->isEnabled()) {
      form.TableView().ActionButton()->click();
    } else if (form.TableView().BidWindow()->isVisible()) {
      testing_support::BidAsComputer(form);
    } else if (state.Phase == Phase::PersonPlays) {
      testing_support::ClickCard(form, ChooseCard(state, 4).Slot);
    } else if (form.Driver().TickTimer().isActive()) {
      form.Driver().OnTick();
    }
  }

  // Both tables step and the sockets deliver until `done`.
  bool PlayUntil(const std::function<bool()>& done) {
    for (int i = 0; i < StepLimit; ++i) {
      if (done()) return true;
      QCoreApplication::processEvents();
      Step(server);
      QCoreApplication::processEvents();
      Step(client);
    }
    return false;
  }

  const TableState& ServerState() const { return server.Driver().GameTable().State; }
  const TableState& ClientState() const { return client.Driver().GameTable().State; }

  testing_support::ClubFolder folder;
  Settings saved;
  MainWindow server;
  MainWindow client;
  QString serverWaitStatus;
  bool secondPlayerShown = false;
};

TEST_F(TableLanTest, TwoPeoplePlayAHandAndLeavingInterruptsTheOther) {
  OpenGame();
  ASSERT_TRUE(ServerState().GameRunning);
  ASSERT_TRUE(ClientState().GameRunning);
  EXPECT_EQ(serverWaitStatus, UiText(texts::ExpectationOfConnectionOfOtherPlayers));
  EXPECT_TRUE(secondPlayerShown);
  // Only the server begins a hand.
  EXPECT_FALSE(client.TableView().ActionButton()->isEnabled());
  // Each table sees the other person opposite and the computer beside, their
  // names as the four-character wire names.
  EXPECT_EQ(server.Driver().GameTable().Seating.SeatNames[2], "Cli ");
  EXPECT_EQ(client.Driver().GameTable().Seating.SeatNames[2], "Boss");
  EXPECT_EQ(client.Driver().GameTable().Seating.SeatNames[1], "PC  ");

  ASSERT_TRUE(PlayUntil([this] {
    return ServerState().Phase == Phase::HandScored && ClientState().Phase == Phase::HandScored;
  }));
  // Both people sit at seats 2 and 4: partners, with one score.
  EXPECT_EQ(ServerState().TeamScore, ClientState().TeamScore);
  EXPECT_EQ(ServerState().TeamBags, ClientState().TeamBags);

  ASSERT_TRUE(server.TableView().ActionButton()->isEnabled());
  server.TableView().ChatInput()->setText("hello");
  QTest::keyClick(server.TableView().ChatInput(), Qt::Key_Return);
  EXPECT_TRUE(server.TableView().ChatInput()->text().isEmpty());
  // Enter in the chat line sends the line and presses nothing on the table.
  EXPECT_EQ(ServerState().Phase, Phase::HandScored);
  for (int i = 0; i < StepLimit && client.Driver().Lan()->Chat().Lines().empty(); ++i)
    QCoreApplication::processEvents();
  ASSERT_EQ(client.Driver().Lan()->Chat().Lines().size(), 1U);
  EXPECT_EQ(client.Driver().Lan()->Chat().Lines().back().Text, "hello");
  EXPECT_EQ(client.Driver().Lan()->Chat().Lines().back().Sender, ServerRole);

  QString interruption;
  WhenShown<QMessageBox>(
      [](QMessageBox* question) { question->button(QMessageBox::Yes)->click(); });
  server.TableMenu()->findChild<QAction*>("ExitToMenu")->trigger();
  EXPECT_TRUE(server.Driver().GameTable().MenuUp);
  WhenShown<QMessageBox>([&interruption](QMessageBox* box) {
    interruption = box->text();
    box->accept();
  });
  ASSERT_TRUE(PlayUntil([this] { return !ClientState().GameRunning; }));
  EXPECT_EQ(interruption, UiText(InterruptionText()));
  EXPECT_TRUE(client.Driver().GameTable().MenuUp);
  EXPECT_FALSE(client.TableView().ChatInput()->isVisible());
}

TEST_F(TableLanTest, AClientWithoutAServerIsToldAndCancelsBackToTheLogin) {
  const quint16 port = FreePort();
  QString status;
  bool loginStillOpen = false;
  WhenShown<LoginDialog>([port](LoginDialog* login) { LogIn(login, "Cli", true, port); });
  WhenShown<LanWaitDialog>([&](LanWaitDialog* wait) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1500) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    status = wait->StatusLine()->text();
    wait->CancelButton()->click();
    loginStillOpen = qobject_cast<LoginDialog*>(QApplication::activeModalWidget()) != nullptr;
    QTimer::singleShot(
        0, [] { qobject_cast<LoginDialog*>(QApplication::activeModalWidget())->reject(); });
  });
  client.findChild<SkinButton*>("NewPlayerButton")->click();
  EXPECT_EQ(status, UiText(texts::ThereAreNoAccessibleGames));
  EXPECT_TRUE(loginStillOpen);
  EXPECT_FALSE(ClientState().GameRunning);
  EXPECT_TRUE(client.Driver().GameTable().MenuUp);
  EXPECT_EQ(client.Driver().Lan(), nullptr);
}

}  // namespace
}  // namespace vantor
