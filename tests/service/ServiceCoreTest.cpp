#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QThread>
#include <memory>

#include "Cp1251.h"
#include "ReplyReaders.h"
#include "ServiceCore.h"
#include "SqlSchema.h"
#include "SqlStore.h"
#include "TestStores.h"
#include "WorldListWire.h"

namespace vantor::service {
namespace {

using online::EncodeBody;
using online::ResultPost;

// A core over a fresh store; requests go in as the game encodes them.
class ServiceCoreTest : public testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    fresh_ = std::make_unique<FreshStore>(GetParam());
    if (!fresh_->Available()) GTEST_SKIP() << "no PostgreSQL (VANTOR_TEST_POSTGRES) here";
    store_ = std::make_unique<SqlStore>(*ParseStoreAddress(fresh_->Address()));
    store_->Open();
    core_ = std::make_unique<ServiceCore>(
        *store_, ServiceFolders{data_.path().toStdString(), packs_.path().toStdString()});
  }

  // The reply body as the game reads it: code page 1251 made UTF-8 at the boundary.
  HttpReply Post(const std::string& path, const online::WireRequest& request) {
    HttpReply reply = core_->Handle({"POST", path, EncodeBody(request)});
    reply.Body = Cp1251ToUtf8(reply.Body);
    return reply;
  }
  HttpReply Post(const std::string& path, const std::string& body) {
    return core_->Handle({"POST", path, body});
  }

  long long Place(const std::string& nick, int score, int list = online::ThisPlatformList) {
    const HttpReply reply =
        Post("/worldlist",
             online::PostResultRequest(ResultPost{list, nick, "Paris", "1-015", score, 'M'}));
    EXPECT_EQ(reply.Status, 200) << reply.Body;
    return online::ReadNumber(reply.Body).value_or(-1);
  }

  std::vector<online::WorldRecord> TopTen(int list = online::ThisPlatformList) {
    return *online::ReadWorldRecords(Post("/worldlist", online::WorldListRequest(list)).Body);
  }

  QTemporaryDir data_, packs_;
  std::unique_ptr<FreshStore> fresh_;
  std::unique_ptr<SqlStore> store_;
  std::unique_ptr<ServiceCore> core_;
};

TEST_P(ServiceCoreTest, AResultTakesThePlaceItEarnsTheEarlierOfEqualScoresFirst) {
  EXPECT_EQ(Place("Ann", 860), 1);
  EXPECT_EQ(Place("Bob", 900), 1);
  EXPECT_EQ(Place("Cid", 860), 3);
  EXPECT_EQ(Place("Dan", -40), 4);
  const auto top = TopTen();
  ASSERT_EQ(top.size(), 4u);
  const std::vector<std::string> order = {top[0].Nick, top[1].Nick, top[2].Nick, top[3].Nick};
  EXPECT_EQ(order, (std::vector<std::string>{"Bob", "Ann", "Cid", "Dan"}));
  EXPECT_EQ(top[2].Place, 3);
  EXPECT_EQ(top[2].Score, 860);
  EXPECT_EQ(top[2].Country, "1-015");
  EXPECT_EQ(top[2].City, "Paris");
  EXPECT_EQ(top[2].R07, "M");
  EXPECT_EQ(top[2].R08, "5.7f");
}

TEST_P(ServiceCoreTest, ListsAreReadAsTheirTenBestAndCountedApart) {
  for (int i = 1; i <= 12; ++i) {
    std::string nick = "P";
    Place(nick.append(std::to_string(i)), i * 10);
  }
  Place("Mobile", 5000, online::MobileList);
  const auto top = TopTen();
  ASSERT_EQ(top.size(), 10u);
  EXPECT_EQ(top.front().Score, 120);
  EXPECT_EQ(top.back().Score, 30);
  EXPECT_EQ(top.back().Place, 10);
  const auto size = [&](int list) {
    return online::ReadNumber(Post("/worldlist", online::WorldListSizeRequest(list)).Body);
  };
  EXPECT_EQ(size(online::ThisPlatformList), 12);
  EXPECT_EQ(size(online::MobileList), 1);
  EXPECT_EQ(size(online::AccountList), 0);
  EXPECT_TRUE(TopTen(online::AccountList).empty());
}

TEST_P(ServiceCoreTest, OwnResultsAreThatNickAndCityInPlaceOrder) {
  Place("Ann", 100);
  Place("Bob", 500);
  Place("Ann", 300);
  Post("/worldlist", online::PostResultRequest({805, "Ann", "Oslo", "1-030", 999, 'W'}));
  const auto own = online::ReadWorldRecords(
      Post("/worldlist", online::OwnResultsRequest(805, "Ann", "Paris")).Body);
  ASSERT_TRUE(own);
  ASSERT_EQ(own->size(), 2u);
  EXPECT_EQ((*own)[0].Score, 300);
  EXPECT_EQ((*own)[0].Place, 3);
  EXPECT_EQ((*own)[1].Score, 100);
  EXPECT_EQ((*own)[1].Place, 4);
}

TEST_P(ServiceCoreTest, StatisticsAddUp) {
  const auto ok = [&](const online::WireRequest& request) {
    return online::ReadStatus(Post("/stat", request).Body);
  };
  EXPECT_TRUE(ok(online::StartCountRequest(true)));
  EXPECT_TRUE(ok(online::StartCountRequest(false)));
  EXPECT_TRUE(ok(online::StartCountRequest(false)));
  EXPECT_TRUE(ok(online::LikeRequest("Ann")));
  EXPECT_TRUE(ok(online::LikeRequest("Борис")));
  EXPECT_TRUE(ok(online::GameReportRequest({1, 0, 120, 0, 0, 0})));
  EXPECT_TRUE(ok(online::GameReportRequest({1, 1, 0, 30, 0, 0})));
  const auto totals = online::ReadStatTotals(Post("/stat", online::ReadStatisticsRequest()).Body);
  ASSERT_TRUE(totals);
  EXPECT_EQ(totals->Starts, 3);
  EXPECT_EQ(totals->UniqueStarts, 1);
  EXPECT_EQ(totals->Likes, 2);
  EXPECT_EQ(totals->LastLike, "Борис");
  EXPECT_EQ(totals->Games[0], 2);
  EXPECT_EQ(totals->Games[1], 1);
  EXPECT_EQ(totals->Games[2], 120);
  EXPECT_EQ(totals->Games[3], 30);
}

TEST_P(ServiceCoreTest, NoStatisticsYetReadsAsZeros) {
  const auto totals = online::ReadStatTotals(Post("/stat", online::ReadStatisticsRequest()).Body);
  ASSERT_TRUE(totals);
  EXPECT_EQ(*totals, online::StatTotals{});
}

struct BadRequest {
  const char* Name;
  const char* Method;
  const char* Path;
  std::string Body;
  int Status;
};

const std::string GoodPost =
    "gid=805&nick=Ann&city=Paris&country=1-001&score=860&R7=M&R8=5.7f&R9=#&R10=#*";

std::string With(std::string body, const std::string& from, const std::string& to) {
  return body.replace(body.find(from), from.size(), to);
}

const BadRequest BadRequests[] = {
    {"missing field", "POST", "/worldlist", With(GoodPost, "&R9=#", ""), 400},
    {"extra field", "POST", "/worldlist", GoodPost + "&x=1", 400},
    {"repeated field", "POST", "/worldlist", "gid=805&gid=905", 400},
    {"no fields", "POST", "/worldlist", "", 400},
    {"no equals sign", "POST", "/worldlist", "gid", 400},
    {"non-numeric score", "POST", "/worldlist", With(GoodPost, "=860", "=86O"), 400},
    {"score out of range", "POST", "/worldlist", With(GoodPost, "=860", "=100000"), 400},
    {"score with a plus", "POST", "/worldlist", With(GoodPost, "=860", "=+860"), 400},
    {"unknown list", "POST", "/worldlist", With(GoodPost, "gid=805", "gid=806"), 400},
    {"chat list size", "POST", "/worldlist", "rgid=100", 400},
    {"huge list number", "POST", "/worldlist", "gid=99999999999999999999", 400},
    {"nick with a space", "POST", "/worldlist", With(GoodPost, "nick=Ann", "nick=A+nn"), 400},
    {"one-letter nick", "POST", "/worldlist", With(GoodPost, "nick=Ann", "nick=A"), 400},
    {"long nick", "POST", "/worldlist", With(GoodPost, "nick=Ann", "nick=Thirteen_char"), 400},
    {"SQL-looking nick", "POST", "/worldlist",
     With(GoodPost, "nick=Ann", "nick=x');DROP+TABLE+results;--"), 400},
    {"quote in city", "POST", "/worldlist", With(GoodPost, "city=Paris", "city=Par'is"), 400},
    {"bad country", "POST", "/worldlist", With(GoodPost, "1-001", "7-001"), 400},
    {"country index too high", "POST", "/worldlist", With(GoodPost, "1-001", "1-049"), 400},
    {"bad sex letter", "POST", "/worldlist", With(GoodPost, "R7=M", "R7=X"), 400},
    {"undefined code page byte", "POST", "/worldlist", With(GoodPost, "nick=Ann", "nick=A\x98n"),
     400},
    {"escaped undefined byte", "POST", "/worldlist", With(GoodPost, "nick=Ann", "nick=A%98n"), 400},
    {"control character", "POST", "/worldlist", With(GoodPost, "nick=Ann", "nick=A%0An"), 400},
    {"broken escape", "POST", "/worldlist", With(GoodPost, "nick=Ann", "nick=Ann%4"), 400},
    {"bad hex escape", "POST", "/worldlist", With(GoodPost, "nick=Ann", "nick=Ann%zz"), 400},
    {"read as GET", "GET", "/worldlist", "gid=805", 405},
    {"unknown path", "POST", "/nothing", "gid=805", 404},
    {"negative counter", "POST", "/stat",
     "gid=805&R1=-1&R2=0&R3=0&R4=0&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0", 400},
    {"stat for another game", "POST", "/stat", "gid=905&stat1=1&stat2=1", 400},
    {"start counted twice", "POST", "/stat", "gid=805&stat1=2&stat2=0", 400},
    {"like without a valid nick", "POST", "/stat", "gid=805&stat3=1&stat4=a", 400},
    {"path out of downloads", "GET", "/downloads/progr/cards/../../etc/passwd", "", 404},
    {"unknown download", "GET", "/downloads/progr/cards/secret.txt", "", 404},
    {"download as POST", "POST", "/downloads/progr/cards/QelCards06A.dll", "", 405},
};

TEST_P(ServiceCoreTest, BadRequestsAreRefusedAndChangeNothing) {
  Place("Ann", 100);
  for (const BadRequest& bad : BadRequests) {
    const HttpReply reply = core_->Handle({bad.Method, bad.Path, bad.Body});
    EXPECT_EQ(reply.Status, bad.Status) << bad.Name;
    EXPECT_FALSE(online::ReadNumber(reply.Body)) << bad.Name;
    EXPECT_FALSE(online::ReadStatus(reply.Body)) << bad.Name;
    EXPECT_TRUE(reply.File.empty()) << bad.Name;
  }
  EXPECT_EQ(TopTen().size(), 1u);
  EXPECT_EQ(store_->ResultCount(online::ThisPlatformList), 1);
  EXPECT_EQ(store_->Totals(online::ThisPlatformList), online::StatTotals{});
  EXPECT_EQ(Place("Bob", 50), 2);
}

TEST_P(ServiceCoreTest, DownloadsServeOnlyTheListedFiles) {
  QFile pack(QDir(packs_.path()).filePath("QelCards06A.dll"));
  ASSERT_TRUE(pack.open(QIODevice::WriteOnly));
  pack.write("pack");
  pack.close();
  const HttpReply reply = core_->Handle({"GET", "/downloads/progr/cards/QelCards06A.dll", ""});
  EXPECT_EQ(reply.Status, 200);
  EXPECT_EQ(QString::fromStdString(reply.File), pack.fileName());
  EXPECT_EQ(core_->Handle({"GET", "/downloads/progr/cards/QelCards06B.dll", ""}).Status, 404);
}

TEST_P(ServiceCoreTest, ConfigurationTextComesFromTheDataFolder) {
  EXPECT_EQ(core_->Handle({"GET", "/config.txt", ""}).Body, "");
  QFile config(QDir(data_.path()).filePath(ConfigTextFile));
  ASSERT_TRUE(config.open(QIODevice::WriteOnly));
  config.write("WTGamesPause CTGamesPause");
  config.close();
  const HttpReply reply = core_->Handle({"GET", "/config.txt", ""});
  EXPECT_EQ(reply.Status, 200);
  EXPECT_EQ(reply.Body, "WTGamesPause CTGamesPause");
}

TEST_P(ServiceCoreTest, TheSchemaIsUpToDateAndOpeningAgainKeepsTheData) {
  EXPECT_EQ(store_->SchemaVersion(), SchemaSteps().back().Version);
  Place("Ann", 100);
  SqlStore again(*ParseStoreAddress(fresh_->Address()));
  again.Open();
  EXPECT_EQ(again.ResultCount(online::ThisPlatformList), 1);
}

TEST_P(ServiceCoreTest, AStoreThatCannotAnswerRefusesWith503) {
  SqlStore broken(*ParseStoreAddress(GetParam() == StoreKind::Sqlite
                                         ? "/nonexistent/folder/x.sqlite"
                                         : "postgresql://nobody@127.0.0.1:1/none"));
  EXPECT_THROW(broken.Open(), StoreError);
  ServiceCore core(broken, {});
  EXPECT_EQ(core.Handle({"POST", "/worldlist", "gid=805"}).Status, 503);
}

TEST_P(ServiceCoreTest, ALostDatabaseConnectionIsOpenedAgain) {
  if (GetParam() != StoreKind::Postgres) GTEST_SKIP() << "an SQLite file has no connection to lose";
  Place("Ann", 100);
  fresh_->CutConnections();
  QThread::msleep(300);  // the server ends the connection a moment later
  // The request that finds the connection dead is refused; the next one works.
  EXPECT_EQ(Post("/worldlist", online::WorldListSizeRequest(805)).Status, 503);
  EXPECT_EQ(Place("Bob", 50), 2);
  EXPECT_EQ(TopTen().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Stores, ServiceCoreTest, testing::ValuesIn(StoreKinds()),
                         [](const auto& info) { return StoreKindName(info.param); });

TEST(StoreAddress, FilesAndPostgresAddresses) {
  const auto file = ParseStoreAddress("/tmp/a.sqlite");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Driver, "QSQLITE");
  const auto pg = ParseStoreAddress("postgresql://ann:secret@db.example:6543/vantor");
  ASSERT_TRUE(pg);
  EXPECT_EQ(pg->Driver, "QPSQL");
  EXPECT_EQ(pg->Host, "db.example");
  EXPECT_EQ(pg->Port, 6543);
  EXPECT_EQ(pg->User, "ann");
  EXPECT_EQ(pg->Password, "secret");
  EXPECT_EQ(pg->Database, "vantor");
  EXPECT_FALSE(ParseStoreAddress("postgresql://"));
  EXPECT_FALSE(ParseStoreAddress(""));
}

}  // namespace
}  // namespace vantor::service
