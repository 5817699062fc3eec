// The club accounts, game records, profiles, photos and the chat through
// the service's core, over SQLite and PostgreSQL.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <memory>
#include <thread>

#include "AccountWire.h"
#include "Cp1251.h"
#include "ReplyReaders.h"
#include "ServiceCore.h"
#include "ServiceNumbers.h"
#include "SqlStore.h"
#include "TestJpeg.h"
#include "TestStores.h"

// GCC 12 warns wrongly about "text" + std::string (its bug 105329).
#pragma GCC diagnostic ignored "-Wrestrict"

namespace vantor::service {
namespace {

using online::ReadRecord;

const std::string Password = "Zebra1234";

std::string Registration(const std::string& nick, const std::string& password = Password) {
  return "nick=" + nick + "&pw=" + password +
         "&city=Paris&country1=1-015&country2=1-015&sex=W&email=ann@example.org"
         "&dater=13.12.2026&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0";
}

std::string Login(const std::string& nick, const std::string& password = Password) {
  return "nick=" + nick + "&pw=" + password + "&" + std::string(online::ReadAccountMarker) + "=0";
}

std::string RecordRead(const std::string& nick, const std::string& password = Password) {
  return "nick=" + nick + "&pw=" + password + "&crdvanbest=0";
}

// kon, best, rating, ses, konl, score
std::string RecordSave(const std::string& nick, const std::string& values,
                       const std::string& password = Password) {
  const char* names[] = {"kon", "best", "rating", "ses", "konl", "score"};
  std::string body = "nick=" + nick + "&pw=" + password;
  std::size_t start = 0;
  for (const char* name : names) {
    const std::size_t space = values.find(' ', start);
    body += std::string("&crdvan") + name + "=" + values.substr(start, space - start);
    start = space + 1;
  }
  return body + "&crdvanR1=0&crdvanR2=#";
}

const char* ProfileNames[] = {"namei",    "name2",   "about",      "telephone", "emailo",
                              "website",  "skype",   "ok",         "vk",        "telegram",
                              "facebook", "twitter", "instagramm", "youtube"};

// The fields in the order the game saves them, each value its name in capitals.
std::string ProfileSave(const std::string& nick, const std::string& password = Password) {
  std::string body = "nick=" + nick + "&pw=" + password + "&labelinfosave=0";
  for (const char* name : ProfileNames) {
    body += std::string("&") + name + "=" + QString(name).toUpper().toStdString();
  }
  return body;
}

std::string ChatLine(const std::string& nick, const std::string& text) {
  return "gid=100&nick=" + nick + "&city=Paris&country=1-015&score=1&R7=M&R8=5.7f" +
         "&R9=12:30:00_13.12.2026_Vantor&R10=" + text + "*";
}

class AccountCoreTest : public testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    fresh_ = std::make_unique<FreshStore>(GetParam());
    if (!fresh_->Available()) GTEST_SKIP() << "no PostgreSQL (VANTOR_TEST_POSTGRES) here";
    store_ = std::make_unique<SqlStore>(*ParseStoreAddress(fresh_->Address()));
    store_->Open();
    core_ = std::make_unique<ServiceCore>(
        *store_, ServiceFolders{data_.path().toStdString(), packs_.path().toStdString()});
  }

  // A raw body as the game writes it; the reply as the game reads it.
  HttpReply Post(const std::string& path, const std::string& body,
                 const std::string& address = "10.0.0.1") {
    HttpReply reply = core_->Handle(HttpRequest("POST", path, Utf8ToCp1251(body), address));
    reply.Body = Cp1251ToUtf8(reply.Body);
    return reply;
  }
  HttpReply Account(const std::string& body, const std::string& address = "10.0.0.1") {
    return Post("/account", body, address);
  }
  HttpReply Upload(const std::string& nick, const std::string& password, const std::string& photo) {
    HttpRequest request("POST", "/account", "", "10.0.0.1");
    request.Parts = {{"nick", nick}, {"pw", password}, {"photo", photo}};
    return core_->Handle(request);
  }
  long long Count() {
    return online::ReadNumber(Account(std::string(online::AccountCountMarker) + "=0").Body)
        .value_or(-1);
  }

  QTemporaryDir data_, packs_;
  std::unique_ptr<FreshStore> fresh_;
  std::unique_ptr<SqlStore> store_;
  std::unique_ptr<ServiceCore> core_;
};

TEST_P(AccountCoreTest, ANickIsRegisteredOnceWhateverItsLetterCase) {
  EXPECT_EQ(Account(Registration("Ann")).Body, "ok#");
  EXPECT_EQ(Account(Registration("Ann")).Body, "is#");
  EXPECT_EQ(Account(Registration("ANN")).Body, "is#");
  EXPECT_EQ(Account(Registration("Борис")).Body, "ok#");
  EXPECT_EQ(Count(), 2);
}

TEST_P(AccountCoreTest, AWrongPasswordReadsAsNoAndTheRightOneAsTheAccount) {
  Account(Registration("Ann"));
  const HttpReply wrong = Account(Login("Ann", "Zebra12345"));
  EXPECT_EQ(wrong.Status, 403);
  EXPECT_TRUE(online::HasMarker(wrong.Body, "no"));
  EXPECT_EQ(Account(Login("Nobody")).Status, 403);

  const HttpReply right = Account(Login("ann"));
  ASSERT_EQ(right.Status, 200);
  const auto tokens = ReadRecord(right.Body);
  const std::vector<std::string> expected = {
      "",    "Paris", "1-015", "1-015", "W", "ann@example.org", "13.12.2026", "xxx",
      "xxx", "xxx",   "0",     "0",     "0"};
  EXPECT_EQ(tokens, expected);
}

TEST_P(AccountCoreTest, FailedLoginsAreLimitedPerNickAndPerAddress) {
  Account(Registration("Ann"));
  Account(Registration("Bob"));
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(Account(Login("Ann", "wrong1"), "10.0.0." + std::to_string(i)).Status, 403);
  // The right password no longer helps Ann from anywhere, but Bob is untouched.
  EXPECT_EQ(Account(Login("Ann"), "10.0.0.9").Status, 429);
  EXPECT_EQ(Account(RecordRead("Ann"), "10.0.0.9").Status, 429);
  EXPECT_EQ(Account(Login("Bob"), "10.0.0.9").Status, 200);

  // One address guessing at many nicks is held too.
  for (int i = 0; i < 20; ++i) Account(Login("Guess" + std::to_string(i), "wrong1"), "192.168.1.1");
  EXPECT_EQ(Account(Login("Bob"), "192.168.1.1").Status, 429);
  EXPECT_EQ(Account(Login("Bob"), "192.168.1.2").Status, 200);
}

TEST_P(AccountCoreTest, TheProfileIsSavedWithThePasswordAndReadBackInItsOrder) {
  Account(Registration("Ann"));
  EXPECT_EQ(Account("nick=Ann&labelinforead=0").Body, "$~~~~~~~~~~~~~");
  EXPECT_EQ(Account(ProfileSave("Ann", "wrong1")).Status, 403);
  EXPECT_EQ(Account(ProfileSave("Ann")).Status, 200);
  // Skype comes before the web site when read, whatever the order of saving.
  EXPECT_EQ(Account("nick=Ann&labelinforead=0").Body,
            "$NAMEI~NAME2~ABOUT~TELEPHONE~EMAILO~SKYPE~WEBSITE~OK~VK~TELEGRAM~FACEBOOK~TWITTER~"
            "INSTAGRAMM~YOUTUBE");
  EXPECT_EQ(Account("nick=Nobody&labelinforead=0").Status, 404);
}

TEST_P(AccountCoreTest, TheGameRecordKeepsWhatTheGameSends) {
  Account(Registration("Ann"));
  EXPECT_EQ(ReadRecord(Account(RecordRead("Ann")).Body),
            (std::vector<std::string>{"", "0", "0", "0", "0", "0", "0", "0", "#"}));
  // The first account game: provisional -400, then a win by 120.
  EXPECT_TRUE(online::HasMarker(Account(RecordSave("Ann", "1 0 -399.95 0 0 0")).Body, "ok"));
  EXPECT_EQ(ReadRecord(Account(RecordRead("Ann")).Body)[3], "-399.95");
  EXPECT_TRUE(online::HasMarker(Account(RecordSave("Ann", "1 0 120.05 0 1 120")).Body, "ok"));
  const auto tokens = ReadRecord(Account(RecordRead("Ann")).Body);
  EXPECT_EQ(tokens, (std::vector<std::string>{"", "1", "0", "120.05", "0", "1", "120", "0", "#"}));
  EXPECT_EQ(Account(RecordSave("Ann", "2 0 1 0 1 0", "wrong1")).Status, 403);
}

TEST_P(AccountCoreTest, TheRatingTopTenAndPlacesCountAccountsThatPlayed) {
  for (const char* nick : {"Ann", "Bob", "Cid", "Dan"}) Account(Registration(nick));
  Account(RecordSave("Ann", "1 0 120.05 0 1 120"));
  Account(RecordSave("Bob", "3 0 250.15 0 3 700"));
  Account(RecordSave("Cid", "1 0 -399.95 0 0 0"));
  const auto rows = online::ReadList(Account("crdvankon=0").Body);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0],
            (std::vector<std::string>{"", "1", "Bob", "Paris", "1-015", "1-015", "W", "250.15"}));
  EXPECT_EQ(rows[1][2], "Ann");
  EXPECT_EQ(rows[2][7], "-399.95");
  EXPECT_EQ(online::ReadNumber(Account("crdvanrating=120.05").Body), 2);
  EXPECT_EQ(online::ReadNumber(Account("crdvanrating=1000").Body), 1);
  EXPECT_EQ(online::ReadNumber(Account("crdvanrating=-500").Body), 4);
  EXPECT_EQ(Count(), 4);
}

TEST_P(AccountCoreTest, TheStoreNeverHoldsThePassword) {
  Account(Registration("Ann"));
  const auto account = store_->FindAccount("Ann");
  ASSERT_TRUE(account);
  EXPECT_TRUE(account->PasswordHash.starts_with("$argon2id$")) << account->PasswordHash;
  if (GetParam() != StoreKind::Sqlite) return;
  // Every file of the database (the main file and its write-ahead log).
  QByteArray files;
  QDirIterator it(QFileInfo(fresh_->Address()).path(), QDir::Files);
  while (it.hasNext()) {
    QFile file(it.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    files += file.readAll();
  }
  ASSERT_TRUE(files.contains("Paris"));
  const QByteArray password = QByteArray::fromStdString(Password);
  QByteArray reversed = password;
  std::reverse(reversed.begin(), reversed.end());
  for (const QByteArray& form :
       {password, reversed, password.toBase64(), password.toHex(), password.toHex().toUpper(),
        password.toLower(), password.toUpper()})
    EXPECT_FALSE(files.contains(form)) << form.toStdString();
}

TEST_P(AccountCoreTest, APhotoIsAJpegThatDecodesStoredAtTheFixedSize) {
  Account(Registration("Ann"));
  EXPECT_EQ(core_->Handle(HttpRequest("GET", "/photos/Ann.jpg")).Status, 404);
  EXPECT_EQ(Upload("Ann", "wrong1", TestJpeg(400, 300)).Status, 403);
  EXPECT_EQ(Upload("Ann", Password, TestJpeg(100, 100, false, "PNG")).Status, 400);
  EXPECT_EQ(Upload("Ann", Password, "not a picture").Status, 400);
  const std::string big = TestJpeg(800, 800, true);
  ASSERT_GT(big.size(), 200u * 1024);
  EXPECT_EQ(Upload("Ann", Password, big).Status, 413);
  EXPECT_EQ(core_->Handle(HttpRequest("GET", "/photos/Ann.jpg")).Status, 404);

  EXPECT_EQ(Upload("Ann", Password, TestJpeg(400, 300)).Status, 200);
  const HttpReply photo = core_->Handle(HttpRequest("GET", "/photos/ANN.jpg"));
  ASSERT_EQ(photo.Status, 200);
  EXPECT_EQ(photo.ContentType, "image/jpeg");
  const QImage stored(QString::fromStdString(photo.File), "JPEG");
  EXPECT_EQ(stored.size(), QSize(160, 160));
  EXPECT_EQ(core_->Handle(HttpRequest("GET", "/photos/..%2Fconfig.txt")).Status, 404);
}

TEST_P(AccountCoreTest, ChatLinesAreNumberedByTheServiceOnePerFifteenSeconds) {
  const auto send = [&](const std::string& nick, const std::string& text,
                        const std::string& address) {
    return Post("/worldlist", ChatLine(nick, text), address);
  };
  EXPECT_EQ(online::ReadNumber(send("Ann", "Hello_all", "10.0.0.1").Body), 1);
  EXPECT_EQ(send("Ann", "again", "10.0.0.2").Status, 429);
  EXPECT_EQ(send("Bob", "me_too", "10.0.0.1").Status, 429);
  EXPECT_EQ(online::ReadNumber(send("Bob", "Hi_Ann", "10.0.0.2").Body), 2);
  const auto list = online::ReadWorldRecords(Post("/worldlist", "gid=100").Body);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0].Score, 2);
  EXPECT_EQ((*list)[0].R10, "Hi_Ann");
  EXPECT_EQ((*list)[1].Nick, "Ann");
  EXPECT_EQ((*list)[1].R09, "12:30:00_13.12.2026_Vantor");
}

TEST_P(AccountCoreTest, ChatSendersAtOnceNeverShareANumber) {
  constexpr int Senders = 8;
  std::vector<long long> numbers(Senders);
  std::vector<std::thread> threads;
  for (int i = 0; i < Senders; ++i) {
    threads.emplace_back([&, i] {
      const std::string nick = "P" + std::to_string(i);
      const HttpReply reply = core_->Handle(
          HttpRequest("POST", "/worldlist", ChatLine(nick, "line"), "10.1.0." + std::to_string(i)));
      numbers[i] = online::ReadNumber(reply.Body).value_or(-1);
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::sort(numbers.begin(), numbers.end());
  for (int i = 0; i < Senders; ++i) EXPECT_EQ(numbers[i], i + 1);
}

TEST_P(AccountCoreTest, TheNewsPageComesFromTheDataFolder) {
  EXPECT_EQ(core_->Handle(HttpRequest("GET", "/news.html")).Status, 404);
  QFile news(QDir(data_.path()).filePath("news.html"));
  ASSERT_TRUE(news.open(QIODevice::WriteOnly));
  news.write("<p>QelNews00012 A new deck</p>");
  news.close();
  const HttpReply reply = core_->Handle(HttpRequest("GET", "/news.html"));
  EXPECT_EQ(reply.Status, 200);
  EXPECT_EQ(QFileInfo(QString::fromStdString(reply.File)), QFileInfo(news));
}

struct BadAccountRequest {
  const char* Name;
  const char* Path;
  std::string Body;
  int Status;
};

std::string With(std::string body, const std::string& from, const std::string& to) {
  return body.replace(body.find(from), from.size(), to);
}

const std::string GoodRegistration = Registration("Cid");
const std::string GoodSave = RecordSave("Ann", "5 700 33.5 0 5 400");

const BadAccountRequest BadAccountRequests[] = {
    {"nick with a space", "/account", With(GoodRegistration, "nick=Cid", "nick=C id"), 400},
    {"nick with a quote", "/account", With(GoodRegistration, "nick=Cid", "nick=C'id"), 400},
    {"nick with an angle bracket", "/account", With(GoodRegistration, "nick=Cid", "nick=<b>"), 400},
    {"SQL-looking nick", "/account",
     With(GoodRegistration, "nick=Cid", "nick=x');DROP TABLE accounts;--"), 400},
    {"SQL-looking city", "/account", With(GoodRegistration, "city=Paris", "city=' OR 1=1 --"), 400},
    {"short password", "/account", With(GoodRegistration, "pw=" + Password, "pw=abc"), 400},
    {"Cyrillic password", "/account", With(GoodRegistration, "pw=" + Password, "pw=пароль1"), 400},
    {"bad e-mail", "/account", With(GoodRegistration, "ann@example.org", "ann example"), 400},
    {"bad country", "/account", With(GoodRegistration, "country1=1-015", "country1=9-999"), 400},
    {"R04 not a number", "/account", With(GoodRegistration, "R04=0", "R04=zero"), 400},
    {"huge field", "/account", With(GoodRegistration, "R01=xxx", "R01=" + std::string(5000, 'x')),
     413},
    {"read marker not 0", "/account",
     With(Login("Ann"), std::string(online::ReadAccountMarker) + "=0",
          std::string(online::ReadAccountMarker) + "=1"),
     400},
    {"negative Kon", "/account", With(GoodSave, "crdvankon=5", "crdvankon=-1"), 400},
    {"KonL above 20", "/account", With(GoodSave, "crdvankonl=5", "crdvankonl=21"), 400},
    {"Kon as text", "/account", With(GoodSave, "crdvankon=5", "crdvankon=five"), 400},
    {"rating not a number", "/account", With(GoodSave, "crdvanrating=33.5", "crdvanrating=nan"),
     400},
    {"rating out of range", "/account", With(GoodSave, "crdvanrating=33.5", "crdvanrating=1e300"),
     400},
    {"profile field with a tilde", "/account", With(ProfileSave("Ann"), "ABOUT", "a~b"), 400},
    {"long profile field", "/account", With(ProfileSave("Ann"), "ABOUT", std::string(101, 'a')),
     400},
    {"profile without password", "/account", With(ProfileSave("Ann"), "&pw=" + Password, ""), 400},
    {"profile with thirteen fields", "/account", With(ProfileSave("Ann"), "&youtube=YOUTUBE", ""),
     400},
    {"chat text with a space", "/worldlist", ChatLine("Ann", "two words"), 400},
    {"chat text with a dollar", "/worldlist", ChatLine("Ann", "pay$"), 400},
    {"chat text too long", "/worldlist", ChatLine("Ann", std::string(81, 'a')), 400},
    {"empty chat text", "/worldlist", ChatLine("Ann", ""), 400},
    {"chat nick with a quote", "/worldlist", ChatLine("A'nn", "hello"), 400},
};

TEST_P(AccountCoreTest, BadInputIsRefusedAndTheStoreIsUnchanged) {
  Account(Registration("Ann"));
  Account(GoodSave);
  Account(ProfileSave("Ann"));
  const auto before = store_->FindAccount("Ann");
  for (const BadAccountRequest& bad : BadAccountRequests) {
    const HttpReply reply = Post(bad.Path, bad.Body, std::string("10.2.0.1"));
    EXPECT_EQ(reply.Status, bad.Status) << bad.Name;
    EXPECT_FALSE(online::HasMarker(reply.Body, "ok")) << bad.Name;
  }
  EXPECT_EQ(Count(), 1);
  const auto after = store_->FindAccount("Ann");
  ASSERT_TRUE(after);
  EXPECT_EQ(after->Record.Kon, before->Record.Kon);
  EXPECT_EQ(after->Record.KonL, before->Record.KonL);
  EXPECT_EQ(after->Record.Rating, before->Record.Rating);
  EXPECT_EQ(after->Info, before->Info);
  EXPECT_TRUE(store_->LatestChat(10).empty());
  // None of this counted as a failed login: Ann still logs in from there.
  EXPECT_EQ(Account(Login("Ann"), "10.2.0.1").Status, 200);
}

INSTANTIATE_TEST_SUITE_P(Stores, AccountCoreTest, testing::ValuesIn(StoreKinds()),
                         [](const auto& info) { return StoreKindName(info.param); });

}  // namespace
}  // namespace vantor::service
