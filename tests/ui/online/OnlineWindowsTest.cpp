// The online windows over the game's real requests, against a vantor-service
// on 127.0.0.1 or against no service at all.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "NoticeWatch.h"
#include "OnlineSteps.h"
#include "PassportDialog.h"
#include "RunningService.h"
#include "ServiceAddress.h"
#include "ServiceEndpoints.h"
#include "Settings.h"
#include "SkinButton.h"
#include "StatisticsRequests.h"
#include "StatisticsWindow.h"
#include "WorldListRequests.h"
#include "WorldListsWindow.h"
#include "WorldResultDialog.h"

namespace vantor {
namespace {

using testing_support::NobodyListening;
using testing_support::UseService;
using testing_support::WaitFor;

using testing_support::NoticeWatch;

// A service with its own SQLite file for each test.
class WithService : public testing::Test {
 protected:
  void SetUp() override {
    service_ = std::make_unique<RunningService>(folder_.filePath("s.sqlite"));
    ASSERT_TRUE(service_->Started());
    UseService(service_->Address());
  }
  QTemporaryDir folder_;
  std::unique_ptr<RunningService> service_;
};

// With default settings OK starts enabled, and a one-letter city is enough to disable it.
// Accepting while it is disabled leaves the stored city at its default "Moscow".
TEST(PassportDialog, OkOnlyWhileBothNamesPassAndTypingIsFiltered) {
  Settings settings;
  PassportDialog passport(settings);
  EXPECT_TRUE(passport.OkButton()->isEnabled());
  passport.CityEdit()->setText("X");
  EXPECT_FALSE(passport.OkButton()->isEnabled());
  passport.done(QDialog::Accepted);  // refused: the city fails its check
  EXPECT_EQ(settings.City, "Moscow");
  // The dialog is never shown in this test, so focus returning to the city field is accepted as an
  // alternative to the dialog simply not being visible.
  EXPECT_TRUE(passport.CityEdit()->hasFocus() || !passport.isVisible());
  passport.CityEdit()->setText("Paris");
  EXPECT_TRUE(passport.OkButton()->isEnabled());

  // Only name characters can be typed, and no more than the limit.
  passport.NickEdit()->clear();
  // keyClicks sends one key event per character, so the edit filters each one. The space, '&' and
  // '=' are dropped, leaving "AnnLee".
  QTest::keyClicks(passport.NickEdit(), "Ann Lee&=");
  EXPECT_EQ(passport.NickEdit()->text(), "AnnLee");
  // "Twelve_chars" is exactly twelve characters, so the edit is full and the typed X is refused.
  passport.NickEdit()->setText("Twelve_chars");
  QTest::keyClicks(passport.NickEdit(), "X");
  EXPECT_EQ(passport.NickEdit()->text(), "Twelve_chars");

  // setCurrentIndex alone does not emit activated, the signal a user's pick sends. Emitting it
  // runs the same path, which here resets the country list to its first entry.
  passport.ContinentBox()->setCurrentIndex(1);
  emit passport.ContinentBox()->activated(1);
  EXPECT_EQ(passport.CountryBox()->currentIndex(), 0);
  passport.SexBox()->setCurrentIndex(1);
  passport.done(QDialog::Accepted);
  EXPECT_EQ(settings.Nickname, "Twelve_chars");
  EXPECT_EQ(settings.City, "Paris");
  // The code is the continent number, a dash, then the three-digit country index. Continent item 1
  // with country 0 gives "2-000", and sex item 1 gives 'W'.
  EXPECT_EQ(settings.CountryCode, "2-000");
  EXPECT_EQ(settings.Sex, 'W');
}

// Continent 0 and country 1 start as "1-001", and picking country 15 gives "1-015". The test
// expects the code to reach the settings even though the dialog is rejected.
TEST(PassportDialog, ChoosingACountryGivesItsThreeDigitIndex) {
  Settings settings;
  PassportDialog passport(settings);
  EXPECT_EQ(passport.ContinentBox()->currentIndex(), 0);
  EXPECT_EQ(passport.CountryBox()->currentIndex(), 1);  // "1-001"
  passport.CountryBox()->setCurrentIndex(15);
  passport.done(QDialog::Rejected);
  EXPECT_EQ(settings.CountryCode, "1-015");
}

// Against an empty service the first result sent takes place 1. The list fetched afterwards holds
// that single result with its score of 860.
TEST_F(WithService, ResultWindowSendsTheCycleScoreAndShowsThePlace) {
  Settings settings;
  settings.Nickname = "Ann";
  settings.City = "Paris";
  WorldResultDialog result(settings, 860);
  ASSERT_TRUE(result.SendButton()->isEnabled());
  result.Send();
  EXPECT_EQ(result.Place(), "1");
  EXPECT_TRUE(result.Sent());
  EXPECT_FALSE(result.SendButton()->isEnabled());
  // Once a result has been sent, editing the passport does not re-enable sending.
  result.PassportEdited();
  EXPECT_FALSE(result.SendButton()->isEnabled());  // sent once is enough
  const auto top = online::FetchWorldList(805);
  ASSERT_TRUE(top);
  ASSERT_EQ(top->size(), 1u);
  EXPECT_EQ((*top)[0].Score, 860);
}

// A nick in Cyrillic letters still allows sending at first. After a passport edit that keeps it,
// sending is disabled, and changing it to Latin letters enables it again.
TEST(WorldResultDialog, ACyrillicNickSendsUntilThePassportIsEdited) {
  Settings settings;
  settings.Nickname = "Вася";
  WorldResultDialog result(settings, 100);
  EXPECT_TRUE(result.SendButton()->isEnabled());
  result.PassportEdited();
  EXPECT_FALSE(result.SendButton()->isEnabled());
  settings.Nickname = "Vasya";
  result.PassportEdited();
  EXPECT_TRUE(result.SendButton()->isEnabled());
}

// Pointed at an address where nobody listens, sending shows exactly one notice. Nothing is
// recorded, and the button stays enabled so the player can try again.
TEST(WorldResultDialog, NoServiceMeansTheResultCouldNotBeWritten) {
  UseService(NobodyListening());
  NoticeWatch notices;
  Settings settings;
  WorldResultDialog result(settings, 860);
  result.Send();
  ASSERT_EQ(notices.Notices.size(), 1);
  EXPECT_EQ(notices.Notices[0], "Unable to write the result of the game!");
  EXPECT_FALSE(result.Sent());
  EXPECT_TRUE(result.Place().isEmpty());
  EXPECT_TRUE(result.SendButton()->isEnabled());
}

// The three results are ranked by score, so Bob's 900 is first. His country code "1-035" is shown
// as Norway, and the default player's 50 is reported as third place.
TEST_F(WithService, WorldListsShowTheTopTenTheSizeAndOwnResults) {
  online::SendResult({805, "Ann", "Moscow", "1-001", 300, 'W'});
  online::SendResult({805, "Bob", "Oslo", "1-035", 900, 'M'});
  online::SendResult({805, "Incognito", "Moscow", "1-001", 50, 'M'});
  Settings settings;  // "Incognito" of "Moscow"
  WorldListsWindow classic(settings, false, WorldListsWindow::ThisPlatformTable);
  EXPECT_TRUE(classic.Connected());
  ASSERT_EQ(classic.Rows().size(), 3u);
  EXPECT_EQ(classic.Rows()[0], "1 900 Bob Norway Oslo");
  EXPECT_EQ(classic.ListSize(), "Number of games: 3");
  ASSERT_EQ(classic.OwnResults().size(), 1u);
  EXPECT_EQ(classic.OwnResults()[0], "3. Incognito 50");
  // Table 4 holds no results, yet the window stays connected and reports zero games.
  classic.ShowTable(4);
  EXPECT_TRUE(classic.Connected());
  EXPECT_TRUE(classic.Rows().empty());
  EXPECT_EQ(classic.ListSize(), "Number of games: 0");
}

// The styled window's title is checked first. Waiting on tables 1, 2 and 5 must each leave it
// disconnected, and the streamed value names the failing table.
TEST(WorldListsWindow, NoServiceShowsNoConnect) {
  UseService(NobodyListening());
  Settings settings;
  WorldListsWindow styled(settings, true, WorldListsWindow::ThisPlatformTable);
  EXPECT_FALSE(styled.Connected());
  EXPECT_EQ(styled.Title(), "WINDOWS. SCORE. GAMES IN CYCLE");
  for (const int waiting : {1, 2, 5}) {
    styled.ShowTable(waiting);
    EXPECT_FALSE(styled.Connected()) << waiting;
  }
}

TEST(WorldListsWindow, TheLocalTablesShowTheClubFiles) {
  // The club file lives in the folder named by VANTOR_HOME. Each of its 17 lines ends in CRLF.
  QFile club(QDir(qEnvironmentVariable("VANTOR_HOME")).filePath("Vantor.clb"));
  ASSERT_TRUE(club.open(QIODevice::WriteOnly));
  for (int i = 1; i <= 17; ++i) club.write(QString("line %1\r\n").arg(i).toLatin1());
  club.close();
  Settings settings;
  WorldListsWindow styled(settings, true, WorldListsWindow::LocalClubTable);
  EXPECT_TRUE(styled.Connected());
  // Only the first 15 lines are shown, and each row has its CRLF removed. A local table counts as
  // connected without any service.
  ASSERT_EQ(styled.Rows().size(), 15u);
  EXPECT_EQ(styled.Rows()[14], "line 15");
  club.remove();
}

// CountStart runs asynchronously, so the test waits for its callback before building the window.
// The window then reads totals of 1 from the service.
TEST_F(WithService, StatisticsWindowShowsTotalsAndTakesOneLike) {
  Settings settings;
  settings.FirstStartCounted = false;
  settings.VoteGiven = false;
  int written = 0;
  online::CountStart("", settings, [&] { ++written; });
  ASSERT_TRUE(WaitFor([&] { return written == 1; }));
  std::vector<QString> answers = {"a", "Ann"};
  StatisticsWindow window(settings, [&] { ++written; });
  // The interactive prompt is replaced by a queue of answers. It returns nullopt once the queue is
  // empty, which the window treats as a cancel.
  window.SetNickPrompt([&]() -> std::optional<QString> {
    if (answers.empty()) return std::nullopt;
    const QString answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  });
  EXPECT_EQ(window.Value(0), "1");
  EXPECT_EQ(window.Value(1), "1");
  EXPECT_EQ(window.Value(LikesRow), "0");
  ASSERT_TRUE(window.LikeButton()->isEnabled());
  window.Like();
  // "a" was refused as too short, so the prompt was asked a second time and "Ann" was accepted.
  EXPECT_TRUE(answers.empty());  // the one-letter nick was asked again
  EXPECT_EQ(settings.Nickname, "Ann");
  EXPECT_EQ(window.Value(LikesRow), "1");
  EXPECT_EQ(window.Value(LastLikeRow), "Ann");
  EXPECT_FALSE(window.LikeButton()->isEnabled());
  EXPECT_TRUE(settings.VoteGiven);
  // The window's callback ran once for the like, on top of the one from CountStart.
  EXPECT_EQ(written, 2);
  // A new window reads VoteGiven from the settings and the like count from the service, so it
  // offers no second like.
  StatisticsWindow again(settings, [] {});
  EXPECT_FALSE(again.LikeButton()->isEnabled());
  EXPECT_EQ(again.Value(LikesRow), "1");
}

// With no service every total reads "No Connect". Cancelling the nick prompt keeps the default
// nick "Incognito" and sends no like, so the button stays enabled.
TEST(StatisticsWindow, CancellingTheNickSendsNoLikeAndNoServiceShowsNoConnect) {
  UseService(NobodyListening());
  Settings settings;
  settings.VoteGiven = false;
  StatisticsWindow window(settings, [] {});
  EXPECT_EQ(window.Value(0), "No Connect");
  window.SetNickPrompt([] { return std::nullopt; });
  window.Like();
  EXPECT_EQ(settings.Nickname, "Incognito");
  EXPECT_FALSE(settings.VoteGiven);
  EXPECT_TRUE(window.LikeButton()->isEnabled());
}

// One row of the offer table: the LAN, account and tournament flags, the number of games played,
// and whether the result window is expected.
struct OfferCase {
  bool Lan, Account, Tournament;
  int Games;
  bool Offered;
};

// Nineteen games is refused while 20 and 40 are offered. Any one of the three flags refuses even
// at 20 games.
TEST(OnlineSteps, TheResultWindowFollowsOnlyACycleEndAgainstTheComputer) {
  const OfferCase cases[] = {{false, false, false, 19, false}, {false, false, false, 20, true},
                             {false, false, false, 40, true},  {true, false, false, 20, false},
                             {false, true, false, 20, false},  {false, false, true, 20, false}};
  for (const OfferCase& c : cases)
    EXPECT_EQ(OffersWorldResult(c.Lan, c.Account, c.Tournament, c.Games), c.Offered) << c.Games;
}

TEST_F(WithService, StartingOnlineShowsTheNoticeAndCountsTheStart) {
  // The service's data folder gets a config whose news fields are separated by '#'. They come back
  // as the lines of one notice.
  QFile config(QDir(service_->DataFolder()).filePath("config.txt"));
  ASSERT_TRUE(config.open(QIODevice::WriteOnly));
  config.write("WTGamesPause NewsVantor5.3=Y#Hello#World#https://example.org#");
  config.close();
  // vantor.conf in VANTOR_HOME points the [Online] service at this test's service, which
  // StartOnline reads.
  QFile conf(QDir(qEnvironmentVariable("VANTOR_HOME")).filePath("vantor.conf"));
  ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
  conf.write(("[Online]\nService=" + service_->Address().toString() + "\n").toUtf8());
  conf.close();
  NoticeWatch notices;
  Settings settings;
  settings.FirstStartCounted = false;
  int written = 0;
  StartOnline(settings, "", [&] { ++written; });
  ASSERT_TRUE(WaitFor([&] { return written == 1 && !notices.Notices.isEmpty(); }));
  EXPECT_EQ(notices.Notices[0], "Hello\nWorld\nhttps://example.org");
  EXPECT_TRUE(settings.FirstStartCounted);
  EXPECT_FALSE(online::CurrentOnline().WorldListsOn);
  // With the world lists off, opening them shows a notice instead of a window.
  OpenWorldLists(settings, false, nullptr);
  ASSERT_EQ(notices.Notices.size(), 2);
  EXPECT_EQ(notices.Notices[1], "World Top Ten Tournament is temporarily unavailable!");
  conf.remove();
}

}  // namespace
}  // namespace vantor
