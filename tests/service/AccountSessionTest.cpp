// The game's account code (requests, login, the saved user file, the record
// of an account game) against a real vantor-service on 127.0.0.1.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QTcpServer>
#include <memory>

#include "AccountRequests.h"
#include "AccountSession.h"
#include "LocalServer.h"
#include "RunningService.h"
#include "ServiceAddress.h"
#include "ServiceEndpoints.h"
#include "TestJpeg.h"
#include "TestStores.h"
#include "UserFile.h"
#include "WorldListRequests.h"

namespace vantor::online {
namespace {

using testing_support::NobodyListening;
using testing_support::UseService;

AccountUser NewUser(const std::string& nick, const std::string& city = "Paris") {
  AccountUser user;
  user.Nick = nick;
  user.Password = "Zebra1234";
  user.City = city;
  user.Country1 = user.Country2 = "1-015";
  user.Sex = 'W';
  user.EMail = "ann@example.org";
  user.DateR = "13.12.2026";
  user.R01 = user.R02 = user.R03 = "xxx";
  return user;
}

class AccountSessionTest : public testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    fresh_ = std::make_unique<FreshStore>(GetParam());
    if (!fresh_->Available()) GTEST_SKIP() << "no PostgreSQL (VANTOR_TEST_POSTGRES) here";
    service_ = std::make_unique<RunningService>(fresh_->Address());
    ASSERT_TRUE(service_->Started());
    UseService(service_->Address());
    DeleteUserFile();
  }
  void TearDown() override { DeleteUserFile(); }

  std::unique_ptr<FreshStore> fresh_;
  std::unique_ptr<RunningService> service_;
  AccountSession session_;
};

TEST_P(AccountSessionTest, CreateLogInAndOut) {
  EXPECT_EQ(CreateAccount(session_, NewUser("Ann", "Genoa"), false), RegisterOutcome::Created);
  EXPECT_EQ(session_.State, AccountState::LoggedIn);
  EXPECT_EQ(session_.Count, 1);
  EXPECT_TRUE(session_.RecordRead);

  AccountSession other;
  EXPECT_EQ(CreateAccount(other, NewUser("ann"), true), RegisterOutcome::NickTaken);
  EXPECT_EQ(other.State, AccountState::LoggedOut);

  // A city holding "no" logs in all the same; a wrong password does not.
  AccountSession login;
  EXPECT_FALSE(LogIn(login, "Ann", "Zebra9999", false));
  EXPECT_EQ(login.State, AccountState::LoggedOut);
  ASSERT_TRUE(LogIn(login, "Ann", "Zebra1234", true));
  EXPECT_EQ(login.State, AccountState::Playing);
  EXPECT_EQ(login.User.City, "Genoa");
  EXPECT_EQ(login.User.EMail, "ann@example.org");
  LogOut(login);
  EXPECT_EQ(login.State, AccountState::LoggedOut);
  EXPECT_EQ(login.User.Nick, "");
}

TEST_P(AccountSessionTest, ProfileAndPhotoGoAndComeBack) {
  ASSERT_EQ(CreateAccount(session_, NewUser("Ann"), false), RegisterOutcome::Created);
  Profile profile;
  profile[0] = "Ann";
  profile[2] = "R&B = 100% + more";
  profile[5] = "ann.skype";
  profile[6] = "ann.example.org";
  ASSERT_TRUE(SaveProfile("Ann", "Zebra1234", profile));
  EXPECT_EQ(ReadProfile("Ann"), profile);
  EXPECT_FALSE(SaveProfile("Ann", "Zebra9999", Profile()));
  EXPECT_EQ(ReadProfile("Ann"), profile);

  EXPECT_FALSE(FetchPhoto("Ann"));
  EXPECT_FALSE(UploadPhoto("Ann", "Zebra1234", "GIF89a not a jpeg"));
  EXPECT_FALSE(UploadPhoto("Ann", "Zebra1234", TestJpeg(1200, 1200, true)));  // above 200 KB
  EXPECT_FALSE(UploadPhoto("Ann", "Zebra9999", TestJpeg(300, 200)));
  ASSERT_TRUE(UploadPhoto("Ann", "Zebra1234", TestJpeg(300, 200)));
  const auto photo = FetchPhoto("Ann");
  ASSERT_TRUE(photo);
  EXPECT_FALSE(QImage::fromData(QByteArray::fromStdString(*photo), "JPEG").isNull());
}

TEST_P(AccountSessionTest, FirstAccountGameAndAnAbandonedOne) {
  ASSERT_EQ(CreateAccount(session_, NewUser("Ann"), true), RegisterOutcome::Created);
  int failures = 0;
  ASSERT_TRUE(BeginAccountGame(session_, [&](int) { ++failures; }));
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(session_.State, AccountState::Playing);
  auto stored = ReadRecord("Ann", "Zebra1234");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Kon, 1);
  EXPECT_NEAR(stored->Rating, -399.95, 1e-9);

  const auto finished = EndAccountGame(session_, 120);
  ASSERT_TRUE(finished);
  EXPECT_EQ(session_.State, AccountState::LoggedIn);
  stored = ReadRecord("Ann", "Zebra1234");
  ASSERT_TRUE(stored);
  EXPECT_NEAR(stored->Rating, 120.05, 1e-9);
  EXPECT_EQ(stored->KonL, 1);
  EXPECT_EQ(stored->Score, 120);
  EXPECT_EQ(session_.Place, 1);

  // A game begun and never finished keeps its provisional -400 and ends the cycle.
  ASSERT_TRUE(BeginAccountGame(session_, [](int) {}));
  stored = ReadRecord("Ann", "Zebra1234");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Kon, 2);
  EXPECT_NEAR(stored->Rating, (120 - 400) / 2.0 + 0.1, 1e-9);
  EXPECT_EQ(stored->KonL, 0);
  EXPECT_EQ(stored->Score, 0);
}

TEST_P(AccountSessionTest, TheTwentiethGameCompletesTheCycle) {
  ASSERT_EQ(CreateAccount(session_, NewUser("Ann"), true), RegisterOutcome::Created);
  ASSERT_TRUE(SaveRecord("Ann", "Zebra1234", {19, 700, 40, 0, 19, 760, 0, "#"}));
  ASSERT_TRUE(BeginAccountGame(session_, [](int) {}));
  const auto finished = EndAccountGame(session_, 100);
  ASSERT_TRUE(finished);
  EXPECT_TRUE(finished->CycleCompleted);
  EXPECT_EQ(finished->CycleScore, 860);
  const auto stored = ReadRecord("Ann", "Zebra1234");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Best, 860);
  EXPECT_EQ(stored->Sessions, 1);
  EXPECT_EQ(stored->KonL, 0);
  EXPECT_EQ(stored->Score, 0);
  const auto top = FetchTopRated();
  ASSERT_TRUE(top);
  ASSERT_EQ(top->size(), 1u);
  EXPECT_EQ((*top)[0].Nick, "Ann");
  EXPECT_EQ(SendResult({AccountList, "Ann", "Paris", "1-015", 860, 'W'}), 1);
}

TEST_P(AccountSessionTest, TheSavedAccountLogsInAtStartUpButNeverPlays) {
  ASSERT_EQ(CreateAccount(session_, NewUser("Ann"), false), RegisterOutcome::Created);
  ASSERT_TRUE(WriteUserFile({"Ann", "Zebra1234"}));
  EXPECT_EQ(QFile::permissions(UserFilePath()), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadUser | QFileDevice::WriteUser);
  QFile file(UserFilePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.startsWith("Qel User File\r\nAnn\r\n"));
  EXPECT_FALSE(text.contains("Zebra1234"));

  AccountSession startUp;
  bool done = false;
  LogInFromUserFile(startUp, [&] { done = true; });
  QElapsedTimer clock;
  clock.start();
  while (!done && clock.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  ASSERT_TRUE(done);
  EXPECT_EQ(startUp.State, AccountState::LoggedIn);
  EXPECT_EQ(startUp.User.City, "Paris");
  EXPECT_TRUE(startUp.RecordRead);

  ASSERT_TRUE(DeleteUserFile());
  EXPECT_FALSE(UserFileExists());
  EXPECT_TRUE(DeleteUserFile());
}

INSTANTIATE_TEST_SUITE_P(Stores, AccountSessionTest, testing::ValuesIn(StoreKinds()),
                         [](const auto& info) { return StoreKindName(info.param); });

TEST(AccountGameWithoutService, ThreeFailedSavesLogOutAndNoGameStarts) {
  // The record reads, but no save is ever taken.
  LocalServer service("/account", "$4 0 10 0 4 40 0 #");
  UseService(service.Address());
  AccountSession session;
  session.State = AccountState::Playing;
  session.User = NewUser("Ann");
  std::vector<int> failed;
  EXPECT_FALSE(BeginAccountGame(session, [&](int n) { failed.push_back(n); }));
  EXPECT_EQ(failed, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(service.Requests().size(), 4);
  EXPECT_EQ(session.State, AccountState::LoggedOut);

  UseService(NobodyListening());
  session.State = AccountState::Playing;
  session.User = NewUser("Ann");
  session.Record = {4, 0, 10, 0, 4, 40, 0, "#"};
  EXPECT_FALSE(EndAccountGame(session, 50));
  EXPECT_EQ(session.Record.Kon, 4);
  EXPECT_EQ(session.State, AccountState::Playing);
}

TEST(UserFile, DamagedFilesLogNobodyIn) {
  const char* damaged[] = {"", "Qel User File\r\nAnn\r\n", "Other File\r\nAnn\r\n1234\r\n",
                           "Qel User File\r\nA b\r\n0A0B0C0D\r\n",
                           "Qel User File\r\nAnn\r\nxyz\r\n"};
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    QFile file(UserFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    EXPECT_FALSE(ReadUserFile());
  }
  DeleteUserFile();
}

}  // namespace
}  // namespace vantor::online
