// The account window, the profile editor and the chat window over the
// game's real requests, against a vantor-service on 127.0.0.1 or against no
// service at all.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QTabWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "AccountPages.h"
#include "AccountRequests.h"
#include "AccountSession.h"
#include "AccountWindow.h"
#include "ChatFiles.h"
#include "ChatRequests.h"
#include "ChatWindow.h"
#include "NoticeWatch.h"
#include "ProfileEditor.h"
#include "ProgramFolder.h"
#include "RunningService.h"
#include "ServiceAddress.h"
#include "ServiceEndpoints.h"
#include "Settings.h"
#include "SkinButton.h"
#include "UserFile.h"
#include "WorldListRequests.h"
#include "WorldListsWindow.h"

namespace vantor {
namespace {

using testing_support::NobodyListening;
using testing_support::UseService;

using testing_support::NoticeWatch;

void FillAccount(AccountWindow& window, const QString& nick, const QString& password) {
  window.NickEdit()->setText(nick);
  window.PasswordEdit()->setText(password);
  window.CityEdit()->setText("Genoa");
  window.EMailEdit()->setText("ann@example.org");
}

// A service with its own SQLite file for each test, and no files left over
// from another test beside the program's folder.
class AccountWindows : public testing::Test {
 protected:
  void SetUp() override {
    service_ = std::make_unique<RunningService>(folder_.filePath("s.sqlite"));
    ASSERT_TRUE(service_->Started());
    UseService(service_->Address());
    for (const char* name : {online::UserFileName, online::ChatFileName})
      QFile::remove(SharedFile(name));
  }
  void TearDown() override { online::DeleteUserFile(); }

  void CreateAnn() {
    online::AccountUser user;
    user.Nick = "Ann";
    user.Password = "Zebra1234";
    user.City = "Genoa";
    user.Country1 = user.Country2 = "1-015";
    user.EMail = "ann@example.org";
    user.DateR = "13.12.2026";
    ASSERT_EQ(online::RegisterAccount(user), online::RegisterOutcome::Created);
  }

  QTemporaryDir folder_;
  std::unique_ptr<RunningService> service_;
  online::AccountSession session_;
};

TEST_F(AccountWindows, FieldChecksLightTheLampAndEnableTheButtons) {
  AccountWindow window(session_, false);
  struct Case {
    const char* Nick;
    const char* Password;
    const char* Lamp;
    bool Create, LogIn;
  };
  const Case cases[] = {
      {"", "", "LampR24", false, false},
      {"A", "Zebra1234", "LampR24", false, false},
      {"Анна", "Zebra1234", "LampY24", true, true},
      {"Ann", "Zebra1234", "LampG24", true, true},
      {"Ann", "abc", "LampG24", false, false},
      {"Ann", "пароль", "LampG24", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Nick + std::string(" / ") + c.Password);
    FillAccount(window, QString::fromUtf8(c.Nick), QString::fromUtf8(c.Password));
    EXPECT_EQ(window.LampName(), c.Lamp);
    EXPECT_EQ(window.CreateButton()->isEnabled(), c.Create);
    EXPECT_EQ(window.LogInButton()->isEnabled(), c.LogIn);
  }
  window.EMailEdit()->setText("x");
  EXPECT_FALSE(window.CreateButton()->isEnabled());
  // Only name characters can be typed.
  window.NickEdit()->clear();
  QTest::keyClicks(window.NickEdit(), "Ann Lee&");
  EXPECT_EQ(window.NickEdit()->text(), "AnnLee");
  EXPECT_EQ(window.StarName(), "StarR0");
  EXPECT_FALSE(window.PlayBox()->isEnabled());
}

TEST_F(AccountWindows, CreatingTheSameNickTwiceIsRefusedTheSecondTime) {
  NoticeWatch notices;
  {
    AccountWindow window(session_, false);
    FillAccount(window, "Ann", "Zebra1234");
    window.CreateAccountClick();
    EXPECT_EQ(session_.State, online::AccountState::LoggedIn);
    EXPECT_EQ(window.StarName(), "StarY0");
    EXPECT_EQ(window.LogInButton()->text(), "Log out");
    EXPECT_FALSE(window.PlayBox()->isEnabled());  // not opened from the menu's account entry
    EXPECT_EQ(window.Results().Value(1), "Ann");
    EXPECT_EQ(window.Results().Value(4), "0");
  }
  online::AccountSession other;
  AccountWindow window(other, true);
  FillAccount(window, "ann", "Other999");
  window.CreateAccountClick();
  EXPECT_EQ(other.State, online::AccountState::LoggedOut);
  EXPECT_EQ(notices.Notices, QStringList({"Your account has been successfully created!",
                                          "The club already has a player with the same Nick!"}));
}

TEST_F(AccountWindows, LogInToPlayTheRatingThenSaveAndDeleteTheLogin) {
  CreateAnn();
  NoticeWatch notices;
  AccountWindow window(session_, true);
  FillAccount(window, "Ann", "Zebra9999");
  window.LogInClick();
  EXPECT_EQ(notices.Notices, QStringList({"Login failed!"}));
  EXPECT_FALSE(session_.LoggedIn());
  EXPECT_FALSE(window.SaveButton()->isEnabled());

  window.PasswordEdit()->setText("Zebra1234");
  window.LogInClick();
  EXPECT_EQ(session_.State, online::AccountState::LoggedIn);
  EXPECT_TRUE(window.PlayBox()->isEnabled());
  window.PlayBox()->setChecked(true);
  EXPECT_EQ(session_.State, online::AccountState::Playing);
  EXPECT_EQ(window.StarName(), "StarG0");
  EXPECT_EQ(window.CityEdit()->text(), "Genoa");

  EXPECT_TRUE(window.SaveButton()->isEnabled());
  EXPECT_FALSE(window.DeleteButton()->isEnabled());
  window.SaveClick();
  EXPECT_TRUE(online::UserFileExists());
  EXPECT_TRUE(window.DeleteButton()->isEnabled());
  window.DeleteClick();
  EXPECT_FALSE(online::UserFileExists());
  EXPECT_FALSE(window.DeleteButton()->isEnabled());
  EXPECT_TRUE(window.SaveButton()->isEnabled());
  // Deleting a file that is not there changes nothing.
  window.DeleteClick();
  EXPECT_FALSE(window.DeleteButton()->isEnabled());
  EXPECT_TRUE(window.SaveButton()->isEnabled());

  window.LogInClick();
  EXPECT_EQ(session_.State, online::AccountState::LoggedOut);
  EXPECT_FALSE(window.PlayBox()->isEnabled());
  EXPECT_EQ(window.StarName(), "StarR0");
}

TEST_F(AccountWindows, PagesShowTheRatingTheResultsAndTheProfiles) {
  CreateAnn();
  ASSERT_TRUE(online::SaveRecord("Ann", "Zebra1234", {3, 0, 120.05, 0, 3, 360, 0, "#"}));
  online::Profile president;
  president[0] = "Vera";
  president[2] = "Runs the club";
  ASSERT_TRUE(online::LogIn(session_, "Ann", "Zebra1234", false));
  AccountWindow window(session_, false);
  ASSERT_EQ(window.Rating().Rows().size(), 1u);
  EXPECT_EQ(window.Rating().Rows()[0], "1. Ann France Genoa 120.05");
  EXPECT_EQ(window.Results().Value(2), "120.05");
  EXPECT_EQ(window.Results().Value(3), "1 / 1");
  EXPECT_EQ(window.Results().Value(7), "3");
  EXPECT_EQ(window.Results().Value(8), "360");
  EXPECT_FALSE(window.OwnProfile().HasPhoto());
  EXPECT_EQ(window.President().Field(0), "");  // the president has no account here

  // The service goes away: what cannot be read shows "No Connect".
  UseService(NobodyListening());
  window.Rating().Refresh();
  EXPECT_FALSE(window.Rating().Connected());
  online::RefreshRecord(session_);
  window.Results().Show();
  EXPECT_EQ(window.Results().Value(1), "No Connect");
  EXPECT_EQ(window.Results().Value(2), "");
}

TEST_F(AccountWindows, WorldListsShowTheRatingTopTenAndTheAccountsOwnCycles) {
  CreateAnn();
  ASSERT_TRUE(online::SaveRecord("Ann", "Zebra1234", {20, 860, 43.5, 1, 0, 0, 0, "#"}));
  ASSERT_TRUE(online::SendResult({online::AccountList, "Ann", "Genoa", "1-015", 860, 'W'}));
  Settings settings;  // the passport is "Incognito" of "Moscow"
  WorldListsWindow lists(settings, true, 1);
  ASSERT_EQ(lists.Rows().size(), 1u);
  EXPECT_TRUE(lists.Rows()[0].startsWith("1 43.50 Ann "));
  lists.ShowTable(2);
  EXPECT_EQ(lists.Rows().size(), 1u);
  EXPECT_TRUE(lists.OwnResults().empty());  // nobody logged in
  ASSERT_TRUE(online::LogIn(online::CurrentAccount(), "Ann", "Zebra1234", false));
  lists.ShowTable(2);
  EXPECT_EQ(lists.OwnResults(), std::vector<QString>{"1. Ann 860"});
  online::LogOut(online::CurrentAccount());
}

TEST_F(AccountWindows, TheProfileEditorSavesTheFieldsAndSendsThePhoto) {
  CreateAnn();
  ASSERT_TRUE(online::LogIn(session_, "Ann", "Zebra1234", false));
  NoticeWatch notices;
  ProfileEditor editor(session_);
  EXPECT_FALSE(editor.HasPhoto());
  editor.FieldEdit(0)->setText("Ann");
  editor.FieldEdit(2)->setText("Plays R&B, 100% + more");
  QTest::keyClicks(editor.FieldEdit(3), "+47~$*1");
  EXPECT_EQ(editor.FieldEdit(3)->text(), "+471");
  editor.Save();
  EXPECT_EQ(session_.Info[2], "Plays R&B, 100% + more");
  const auto stored = online::ReadProfile("Ann");
  ASSERT_TRUE(stored);
  EXPECT_EQ((*stored)[2], "Plays R&B, 100% + more");
  EXPECT_EQ((*stored)[3], "+471");

  QTemporaryDir pictures;
  const QString notJpeg = pictures.filePath("me.jpg");
  QFile text(notJpeg);
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("GIF89a this is no photo");
  text.close();
  const QString jpeg = pictures.filePath("real.jpg");
  QImage picture(300, 200, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  ASSERT_TRUE(picture.save(jpeg, "JPEG"));
  for (const QString& file : {notJpeg, jpeg}) {
    editor.AskPhotoFile = [file] { return file; };
    editor.ChoosePhoto();
  }
  EXPECT_TRUE(editor.HasPhoto());
  ASSERT_EQ(notices.Notices.size(), 1);
  EXPECT_TRUE(notices.Notices[0].startsWith("The photo must be a JPEG picture of at most 200 KB!"));
  EXPECT_TRUE(online::FetchPhoto("Ann"));

  // A profile the service does not take stays in the window.
  UseService(NobodyListening());
  editor.FieldEdit(0)->setText("Anna");
  editor.Save();
  EXPECT_EQ(notices.Notices.size(), 2);
  EXPECT_EQ(notices.Notices[1], "Unable to save the profile!");
  EXPECT_EQ(editor.FieldEdit(0)->text(), "Anna");
  EXPECT_EQ(session_.Info[0], "Ann");
}

TEST_F(AccountWindows, ChatShowsNewLinesAndSendsOneLinePerFifteenSeconds) {
  EXPECT_EQ(online::ReadChatState(), online::ChatState());
  QFile chatFile(SharedFile(online::ChatFileName));
  ASSERT_TRUE(chatFile.open(QIODevice::ReadOnly));
  EXPECT_EQ(chatFile.readAll(), "1\r\n0\r\n0\r\n");
  chatFile.close();
  ASSERT_TRUE(online::WriteChatState({0, false, false}));

  Settings settings;
  settings.Nickname = "Ann";
  settings.City = "Genoa";
  ChatWindow chat(settings);
  EXPECT_TRUE(chat.Area().Connected());
  EXPECT_TRUE(chat.Area().Lines().empty());
  chat.LineEdit()->setText("Good evening");
  chat.Send();
  EXPECT_FALSE(chat.LineEdit()->isEnabled());
  EXPECT_TRUE(chat.LineEdit()->text().isEmpty());
  ASSERT_EQ(chat.Area().Lines().size(), 1u);
  EXPECT_TRUE(chat.Area().Lines()[0].startsWith("1. Genoa : "));
  EXPECT_TRUE(chat.Area().Lines()[0].endsWith(" : Ann | Good evening"));
  EXPECT_EQ(online::ReadChatState().LastSeen, 1);
  const auto stored = online::FetchChat();
  ASSERT_TRUE(stored);
  EXPECT_EQ((*stored)[0].R10, "Good_evening");

  // The second line waits for the timer; meanwhile it cannot be sent.
  chat.LineEdit()->setText("Anyone here?");
  chat.Send();
  EXPECT_EQ(online::FetchChat()->size(), 1u);
  EXPECT_EQ(chat.PauseTimer().interval(), 15000);
  EXPECT_TRUE(chat.PauseTimer().isActive());
  chat.PauseTimer().start(1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return chat.LineEdit()->isEnabled(); }));
  EXPECT_TRUE(chat.SendButton()->isEnabled());
}

TEST_F(AccountWindows, ChatMarksUnseenLinesAndKeepsARefusedLine) {
  ASSERT_TRUE(
      online::SendChatLine({"Bob", "Oslo", "1-030", 'M', "10:00:00_13.12.2026_Vantor", "Hi all"}));
  ASSERT_TRUE(online::WriteChatState({0, true, false}));
  Settings settings;
  NoticeWatch notices;
  ChatWindow chat(settings);
  EXPECT_EQ(chat.Area().NewMarks(), 1);
  EXPECT_EQ(online::ReadChatState().LastSeen, 1);
  EXPECT_TRUE(chat.BottomBox()->isChecked());
  // The service lets one line through per fifteen seconds from an address.
  chat.LineEdit()->setText("Hello Bob");
  chat.Send();
  EXPECT_EQ(notices.Notices, QStringList({"Unable to send a message!"}));
  EXPECT_EQ(chat.LineEdit()->text(), "Hello Bob");
  EXPECT_TRUE(chat.LineEdit()->isEnabled());

  UseService(NobodyListening());
  chat.Refresh();
  EXPECT_FALSE(chat.Area().Connected());
}

}  // namespace
}  // namespace vantor
