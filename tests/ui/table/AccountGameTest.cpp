// Games played as the club account through the window, against a
// vantor-service on 127.0.0.1: the menu's account entry, the record saved
// before and after the game, the account list at the end of a cycle, and
// what happens when the service is gone.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTimer>
#include <memory>

#include "AccountRequests.h"
#include "AccountSession.h"
#include "AccountWindow.h"
#include "ChooseCard.h"
#include "ClubBuilder.h"
#include "ClubFiles.h"
#include "CycleEndWindow.h"
#include "GameDriver.h"
#include "GameInfoDialog.h"
#include "History.h"
#include "LocalServer.h"
#include "MainWindow.h"
#include "MenuScreen.h"
#include "NoticeWatch.h"
#include "PersonMoves.h"
#include "ProgramFolder.h"
#include "RunningService.h"
#include "ServiceAddress.h"
#include "ServiceEndpoints.h"
#include "SkinButton.h"
#include "Sound.h"
#include "TableScreen.h"
#include "TableSounds.h"
#include "WorldListRequests.h"

namespace vantor {
namespace {

using testing_support::NobodyListening;
using testing_support::UseService;
using testing_support::WaitFor;

using testing_support::ClubFolder;
using testing_support::NoticeWatch;

constexpr int StepLimit = 10000;

void StartAtTheBrink(Table& table) {
  table.State.TeamScore[1] = -199;
  table.State.TeamScore[2] = 499;
}

class AccountGameTest : public testing::Test {
 protected:
  void SetUp() override {
    service_ = std::make_unique<RunningService>(store_.filePath("s.sqlite"));
    ASSERT_TRUE(service_->Started());
    UseService(service_->Address());
    online::AccountUser user;
    user.Nick = "Ann";
    user.Password = "Zebra1234";
    user.City = "Genoa";
    user.Country1 = user.Country2 = "1-015";
    user.Sex = 'W';
    user.EMail = "ann@example.org";
    user.DateR = "13.12.2026";
    ASSERT_EQ(online::RegisterAccount(user), online::RegisterOutcome::Created);
    ASSERT_TRUE(online::LogIn(online::CurrentAccount(), "Ann", "Zebra1234", false));

    saved_ = CurrentSettings();
    CurrentSettings().FlyingCards = false;
    SetSoundOn(false);
    SetSoundListener([this](std::string_view name, bool) { sounds_.emplace_back(name); });
    form_.Driver().SetWaiting([](int) {});
    form_.Driver().SetGameStartHook(&StartAtTheBrink);
    form_.Driver().SetAsking([this](const QString& question) {
      questions_ << question;
      return false;
    });
    answerer_.setInterval(5);
    QObject::connect(&answerer_, &QTimer::timeout, [this] { AnswerModalWindow(); });
    answerer_.start();
    form_.show();
    form_.LeaveStartScreen();
  }
  void TearDown() override {
    SetSoundListener({});
    CurrentSettings() = saved_;
    online::LogOut(online::CurrentAccount());
  }

  const TableState& State() const { return form_.Driver().GameTable().State; }
  SkinButton* AccountEntry() { return form_.findChild<SkinButton*>("ProfileButton5"); }

  void AnswerModalWindow() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* account = qobject_cast<AccountWindow*>(modal)) {
      account->PlayBox()->setChecked(true);
      account->findChild<SkinButton*>("okButton")->click();
    } else if (auto* info = qobject_cast<GameInfoDialog*>(modal)) {
      info->accept();
    } else if (auto* endOfCycle = qobject_cast<CycleEndWindow*>(modal)) {
      cycleEnd_ << endOfCycle->findChild<QLabel*>("Line3")->text();
      accountBadge_ = endOfCycle->findChild<QLabel*>("AccountBadge") != nullptr;
      endOfCycle->OkButton()->click();
    }
  }

  void PlayToTheMenu() {
    int step = 0;
    for (; step < StepLimit && State().GameRunning; ++step) {
      TableScreen& table = form_.TableView();
      if (table.ExitButton()->isVisible() && table.ExitButton()->isEnabled()) {
        table.ExitButton()->click();
      } else if (table.ActionButton()->isEnabled()) {
        table.ActionButton()->click();
      } else if (table.BidWindow()->isVisible()) {
        testing_support::BidAsComputer(form_);
      } else if (State().Phase == Phase::PersonPlays) {
        testing_support::ClickCard(form_, ChooseCard(State(), 4).Slot);
      } else {
        form_.Driver().OnTick();
      }
    }
    ASSERT_LT(step, StepLimit) << "the game did not end";
  }

  // The account entry, once its record has come in.
  void ShowTheAccountEntry() {
    form_.ShowAccountState();
    ASSERT_TRUE(WaitFor([this] { return AccountEntry()->text().startsWith("Ann "); }));
  }

  QTemporaryDir store_;
  std::unique_ptr<RunningService> service_;
  ClubFolder folder_;
  NoticeWatch notices_;
  Settings saved_;
  MainWindow form_;
  QTimer answerer_;
  std::vector<std::string> sounds_;
  QStringList questions_;
  QStringList cycleEnd_;
  bool accountBadge_ = false;
};

TEST_F(AccountGameTest, TheFirstAccountGameCountsProvisionallyThenForReal) {
  ASSERT_NO_FATAL_FAILURE(ShowTheAccountEntry());
  // By score: the nick in 20 columns, the cycle's games in 3 and its score in 6.
  EXPECT_EQ(AccountEntry()->text(), "Ann                       0         0");
  AccountEntry()->click();
  ASSERT_TRUE(State().GameRunning);
  EXPECT_TRUE(form_.Driver().AccountGame());
  EXPECT_EQ(online::CurrentAccount().State, online::AccountState::Playing);
  auto stored = online::ReadRecord("Ann", "Zebra1234");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Kon, 1);
  EXPECT_NEAR(stored->Rating, -399.95, 1e-9);

  ASSERT_NO_FATAL_FAILURE(PlayToTheMenu());
  const int result = State().GameResult;
  stored = online::ReadRecord("Ann", "Zebra1234");
  ASSERT_TRUE(stored);
  EXPECT_NEAR(stored->Rating, result + 0.05, 1e-9);
  EXPECT_EQ(stored->KonL, 1);
  EXPECT_EQ(stored->Score, result);
  EXPECT_EQ(online::CurrentAccount().State, online::AccountState::LoggedIn);
  EXPECT_FALSE(form_.Driver().AccountGame());
  EXPECT_TRUE(questions_.isEmpty());
  EXPECT_TRUE(cycleEnd_.isEmpty());
  // The history has the game under the nick; the club file knows nothing of it.
  const auto files = ListHistoryFiles(ProgramFolder());
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].Records, 1);
  EXPECT_FALSE(ClubFileFor(false).Read()->at(0).starts_with("Ann"));
  EXPECT_TRUE(notices_.Notices.isEmpty()) << notices_.Notices.join(" | ").toStdString();
}

TEST_F(AccountGameTest, TheTwentiethGameSendsTheCycleToTheAccountList) {
  ASSERT_TRUE(online::SaveRecord("Ann", "Zebra1234", {19, 100, 10, 0, 19, 760, 0, "#"}));
  ASSERT_NO_FATAL_FAILURE(ShowTheAccountEntry());
  AccountEntry()->click();
  ASSERT_TRUE(State().GameRunning);
  EXPECT_EQ(State().ScoreBefore, 760);
  ASSERT_NO_FATAL_FAILURE(PlayToTheMenu());
  const int cycleScore = 760 + State().GameResult;
  const auto stored = online::ReadRecord("Ann", "Zebra1234");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Sessions, 1);
  EXPECT_EQ(stored->KonL, 0);
  EXPECT_EQ(stored->Best, std::max(100, cycleScore));
  const auto list = online::FetchWorldList(online::AccountList);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ((*list)[0].Score, cycleScore);
  EXPECT_EQ((*list)[0].City, "Genoa");
  ASSERT_EQ(cycleEnd_.size(), 1);
  EXPECT_TRUE(accountBadge_);
}

TEST_F(AccountGameTest, NoSavedRecordMeansNoGameAndNoAccount) {
  ASSERT_NO_FATAL_FAILURE(ShowTheAccountEntry());
  // The record reads, but no save is taken.
  LocalServer service("/account", "$4 0 10 0 4 40 0 #");
  UseService(service.Address());
  AccountEntry()->click();
  EXPECT_FALSE(State().GameRunning);
  EXPECT_EQ(std::count(sounds_.begin(), sounds_.end(), "WWrongs"), 3);
  EXPECT_EQ(notices_.Notices, QStringList({"Could not connect to server!"}));
  EXPECT_EQ(online::CurrentAccount().State, online::AccountState::LoggedOut);
  EXPECT_FALSE(form_.Menu().AccountEntryShown());
}

TEST_F(AccountGameTest, AServiceGoneAtTheEndAsksToRepeatAndTheGameStillEnds) {
  ASSERT_NO_FATAL_FAILURE(ShowTheAccountEntry());
  AccountEntry()->click();
  ASSERT_TRUE(State().GameRunning);
  UseService(NobodyListening());
  ASSERT_NO_FATAL_FAILURE(PlayToTheMenu());
  EXPECT_EQ(questions_, QStringList({"Could not connect to server! Repeat?"}));
  EXPECT_TRUE(form_.Driver().GameTable().MenuUp);
  EXPECT_EQ(online::CurrentAccount().State, online::AccountState::LoggedIn);
  EXPECT_EQ(online::CurrentAccount().Record.Kon, 0);  // the record as it was read
  EXPECT_EQ(ListHistoryFiles(ProgramFolder()).size(), 1u);
}

}  // namespace
}  // namespace vantor
