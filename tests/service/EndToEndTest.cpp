// The game's own request code against a real vantor-service over HTTP on
// 127.0.0.1, with SQLite and with PostgreSQL.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

#include "ConfigFetch.h"
#include "PackDownload.h"
#include "PackFolder.h"
#include "RunningService.h"
#include "ServiceAddress.h"
#include "ServiceEndpoints.h"
#include "ServiceRequest.h"
#include "Settings.h"
#include "StatisticsRequests.h"
#include "TestStores.h"
#include "WorldListRequests.h"

namespace vantor::online {
namespace {

using testing_support::UseService;
using testing_support::WaitFor;

class EndToEndTest : public testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    fresh_ = std::make_unique<FreshStore>(GetParam());
    if (!fresh_->Available()) GTEST_SKIP() << "no PostgreSQL (VANTOR_TEST_POSTGRES) here";
    service_ = std::make_unique<RunningService>(fresh_->Address());
    ASSERT_TRUE(service_->Started());
    UseService(service_->Address());
  }

  std::unique_ptr<FreshStore> fresh_;
  std::unique_ptr<RunningService> service_;
};

TEST_P(EndToEndTest, ResultsArePostedAndReadBackInPlaceOrder) {
  EXPECT_EQ(SendResult({805, "Ann", "Paris", "1-015", 860, 'W'}), 1);
  EXPECT_EQ(SendResult({805, "Борис", "Москва", "1-001", 900, 'M'}), 1);
  EXPECT_EQ(SendResult({805, "Ann", "Paris", "1-015", 860, 'W'}), 3);
  EXPECT_EQ(SendResult({905, "Cid", "Oslo", "1-030", 10, 'M'}), 1);

  const auto top = FetchWorldList(805);
  ASSERT_TRUE(top);
  ASSERT_EQ(top->size(), 3u);
  EXPECT_EQ((*top)[0].Nick, "Борис");
  EXPECT_EQ((*top)[0].City, "Москва");
  EXPECT_EQ((*top)[1].Place, 2);
  EXPECT_EQ((*top)[1].R07, "W");
  EXPECT_EQ(FetchWorldListSize(805), 3);
  EXPECT_EQ(FetchWorldListSize(905), 1);
  EXPECT_EQ(FetchWorldListSize(1105), 0);

  const auto own = FetchOwnResults(805, "Ann", "Paris");
  ASSERT_TRUE(own);
  ASSERT_EQ(own->size(), 2u);
  EXPECT_EQ((*own)[0].Place, 2);
  EXPECT_EQ((*own)[1].Place, 3);
  // A refused post is a failed send, and the list is as it was.
  EXPECT_FALSE(SendResult({805, "A", "Paris", "1-015", 5, 'W'}));
  EXPECT_EQ(FetchWorldListSize(805), 3);
}

TEST_P(EndToEndTest, StatisticsCountStartsLikesAndGameReports) {
  Settings settings;
  settings.FirstStartCounted = false;
  int written = 0;
  CountStart("   ", settings, [&] { ++written; });
  ASSERT_TRUE(WaitFor([&] { return written == 1; }));
  EXPECT_TRUE(settings.FirstStartCounted);
  CountStart("   ", settings, [&] { ++written; });
  ASSERT_TRUE(WaitFor([&] { return written == 2; }));
  CountStart("idd", settings, [&] { ++written; });
  EXPECT_EQ(written, 3);
  EXPECT_TRUE(SendLike("Ann"));
  SendGameReport(CountersOf({false, false, false, 20, 120}));

  std::optional<StatTotals> totals;
  ASSERT_TRUE(WaitFor([&] {
    totals = FetchStatistics();
    return totals && totals->Games[0] == 1;
  }));
  EXPECT_EQ(totals->Starts, 2);
  EXPECT_EQ(totals->UniqueStarts, 1);
  EXPECT_EQ(totals->Likes, 1);
  EXPECT_EQ(totals->LastLike, "Ann");
  EXPECT_EQ(totals->Games[1], 1);
  EXPECT_EQ(totals->Games[2], 120);
  EXPECT_EQ(totals->Games[3], 0);
}

TEST_P(EndToEndTest, TheConfigurationTextSwitchesAndReplaces) {
  QFile config(QDir(service_->DataFolder()).filePath("config.txt"));
  ASSERT_TRUE(config.open(QIODevice::WriteOnly));
  const QString stat = service_->Address().toString() + "/stat";
  config.write(("WTGamesPause StatPath=" + stat +
                "#NewsVantor5.3=Y#Здравствуйте#Hello#https://example.org/news#")
                   .toUtf8());
  config.close();
  CurrentOnline().Endpoints.Statistics = "http://127.0.0.1:1/stat";

  std::optional<ServiceConfig> arrived;
  FetchServiceConfig([&](const ServiceConfig& c) { arrived = c; });
  ASSERT_TRUE(WaitFor([&] { return arrived.has_value(); }));
  Settings settings;
  const auto notice = ApplyServiceConfig(*arrived, settings);
  EXPECT_FALSE(CurrentOnline().WorldListsOn);
  EXPECT_TRUE(CurrentOnline().ChatOn);
  EXPECT_EQ(CurrentOnline().Endpoints.Statistics, stat);
  EXPECT_EQ(settings.StatisticsEndpoint, stat);
  EXPECT_EQ(settings.WorldListEndpoint, UnsetEndpoint);
  ASSERT_TRUE(notice);
  EXPECT_EQ((*notice)[0], "Здравствуйте");
  EXPECT_EQ((*notice)[2], "https://example.org/news");
  EXPECT_TRUE(FetchStatistics());
}

TEST_P(EndToEndTest, APackDownloadsThroughTheService) {
  QFile pack(QDir(service_->PacksFolder()).filePath("QelCards06B.dll"));
  ASSERT_TRUE(pack.open(QIODevice::WriteOnly));
  // Any whole pack passes the structure check that a download must pass.
  const QByteArray whole = BuiltPackBytes("QelCGraph1.dll");
  pack.write(whole);
  pack.close();
  QTemporaryDir root;
  ASSERT_TRUE(QDir(root.path()).mkdir("Vantor"));
  const QByteArray home = qgetenv("VANTOR_HOME");
  qputenv("VANTOR_HOME", QDir(root.path()).filePath("Vantor").toUtf8());
  EXPECT_TRUE(pictures::DownloadPack(2, service_->Address(), 5000));
  EXPECT_FALSE(pictures::DownloadPack(1, service_->Address(), 5000));  // not in the folder
  qputenv("VANTOR_HOME", home);
  EXPECT_EQ(QFileInfo(QDir(root.path()).filePath("QelCards06B.dll")).size(), whole.size());
  EXPECT_FALSE(QFileInfo::exists(QDir(root.path()).filePath("QelCards06A.dll")));
}

TEST_P(EndToEndTest, AnOversizedBodyIsRefusedAndTheServiceGoesOn) {
  ServiceRequest huge{CurrentOnline().Endpoints.WorldList,
                      {{{"gid", "805"}, {"nick", std::string(10000, 'a')}}, BodyStyle::Raw, ""}};
  EXPECT_FALSE(Exchange(huge));
  EXPECT_EQ(FetchWorldListSize(805), 0);
}

INSTANTIATE_TEST_SUITE_P(Stores, EndToEndTest, testing::ValuesIn(StoreKinds()),
                         [](const auto& info) { return StoreKindName(info.param); });

TEST(EndToEnd, TwoInstancesOnOnePostgresShareTheirResults) {
  FreshStore fresh(StoreKind::Postgres);
  if (!fresh.Available()) GTEST_SKIP() << "no PostgreSQL (VANTOR_TEST_POSTGRES) here";
  RunningService first(fresh.Address()), second(fresh.Address());
  ASSERT_TRUE(first.Started());
  ASSERT_TRUE(second.Started());
  UseService(first.Address());
  EXPECT_EQ(SendResult({805, "Ann", "Paris", "1-015", 860, 'W'}), 1);
  UseService(second.Address());
  const auto top = FetchWorldList(805);
  ASSERT_TRUE(top);
  ASSERT_EQ(top->size(), 1u);
  EXPECT_EQ((*top)[0].Nick, "Ann");
  EXPECT_EQ(SendResult({805, "Bob", "Oslo", "1-030", 900, 'M'}), 1);
  UseService(first.Address());
  EXPECT_EQ(FetchWorldListSize(805), 2);
}

// A port nobody listens on: connections are refused at once.
QUrl RefusingAddress() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost);
  const int port = probe.serverPort();
  probe.close();
  return QUrl(QString("http://127.0.0.1:%1").arg(port));
}

// Accepts every connection and never answers.
class SilentServer {
 public:
  SilentServer() {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) sockets_.push_back(socket);
    });
  }
  QUrl Address() const { return QUrl(QString("http://127.0.0.1:%1").arg(server_.serverPort())); }

 private:
  QTcpServer server_;
  std::vector<QTcpSocket*> sockets_;
};

TEST(EndToEnd, ARefusedConnectionFailsAtOnce) {
  UseService(RefusingAddress());
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(FetchWorldList(805));
  EXPECT_FALSE(SendResult({805, "Ann", "Paris", "1-015", 860, 'W'}));
  EXPECT_FALSE(FetchStatistics());
  EXPECT_FALSE(SendLike("Ann"));
  EXPECT_LT(clock.elapsed(), ReplyTimeoutMs);
}

TEST(EndToEnd, ASilentServiceCostsNoMoreThanTheTimeOut) {
  SilentServer silent;
  UseService(silent.Address());
  QElapsedTimer clock;
  clock.start();
  bool arrived = false;
  FetchServiceConfig([&](const ServiceConfig&) { arrived = true; });
  EXPECT_LT(clock.elapsed(), 1000);  // nobody waits for the configuration
  EXPECT_FALSE(FetchWorldList(805));
  EXPECT_GE(clock.elapsed(), ReplyTimeoutMs - 100);
  EXPECT_LT(clock.elapsed(), ReplyTimeoutMs + 2000);
  EXPECT_FALSE(arrived);
  EXPECT_TRUE(CurrentOnline().WorldListsOn);
}

}  // namespace
}  // namespace vantor::online
