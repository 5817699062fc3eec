#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include "LocalServer.h"
#include "Radio.h"
#include "RadioFolder.h"

namespace vantor::radio {
namespace {

const std::vector<std::string> Stations = {
    "# a test list",
    "RUS#STAT001#First#Russian Federation#http://127.0.0.1:1/first#LOGO1",
    "RUS#STAT002#Second#Russian Federation#http://127.0.0.1:1/second#LOGO2",
    "USA#STAT003#Third#USA#http://127.0.0.1:1/third#LOGO3",
    "USA#STAT001#Second#USA#http://127.0.0.1:1/fourth#LOGO4",
};
const QByteArray ServerList = "USA#SERVER1#From the server#USA#http://127.0.0.1:1/s#LOGOS\r\n";

// An address where nothing listens.
QUrl DeadServer() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost);
  return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort()));
}

void WaitForFetch(const Radio& radio) {
  ASSERT_TRUE(QTest::qWaitFor([&] { return !radio.Fetching(); }, 20000));
}

enum class ListAt { Nowhere, Program, Parent };
enum class Server { None, Serves, Missing, Down };

struct AvailabilityCase {
  const char* Situation;
  bool Pack;
  ListAt DiskList;
  Server Source;  // None: the list on disk is used
  bool Available;
};

void PrintTo(const AvailabilityCase& c, std::ostream* out) { *out << c.Situation; }

class Availability : public testing::TestWithParam<AvailabilityCase> {};

TEST_P(Availability, NeedsThePackAndTheListInUse) {
  const AvailabilityCase& c = GetParam();
  RadioFolder folder;
  if (c.Pack) folder.InstallPack();
  if (c.DiskList != ListAt::Nowhere) {
    folder.WriteList(QDir(c.DiskList == ListAt::Program ? folder.Program() : folder.Parent())
                         .filePath("QelRadio.rad"),
                     Stations);
  }
  LocalServer server("/downloads/progr/cards/QelRadio.rad",
                     c.Source == Server::Missing ? QByteArray() : ServerList);
  const QUrl address = c.Source == Server::Down ? DeadServer()
                       : c.Source == Server::Missing
                           ? server.Address().resolved(QUrl("/elsewhere/"))
                           : server.Address();
  Radio radio;
  radio.StartRadio(c.Source != Server::None, address);
  WaitForFetch(radio);
  EXPECT_EQ(radio.Available(), c.Available) << c.Situation;
  EXPECT_EQ(QFile::exists(QDir(folder.Parent()).filePath("QelRadio.ser")),
            c.Source == Server::Serves)
      << c.Situation;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Availability,
    testing::Values(
        AvailabilityCase{"pack and list in the program's folder", true, ListAt::Program,
                         Server::None, true},
        AvailabilityCase{"list in the parent folder", true, ListAt::Parent, Server::None, true},
        AvailabilityCase{"no list", true, ListAt::Nowhere, Server::None, false},
        AvailabilityCase{"no pack", false, ListAt::Program, Server::None, false},
        AvailabilityCase{"list fetched from the server", true, ListAt::Nowhere, Server::Serves,
                         true},
        AvailabilityCase{"server up but no list, list on disk", true, ListAt::Program,
                         Server::Missing, false},
        AvailabilityCase{"server down, list on disk", true, ListAt::Program, Server::Down, false},
        AvailabilityCase{"server list but no pack", false, ListAt::Nowhere, Server::Serves,
                         false}));

class TunedRadio : public testing::Test {
 protected:
  void SetUp() override {
    folder_.InstallPack();
    folder_.WriteList(QDir(folder_.Program()).filePath("QelRadio.rad"), Stations);
  }
  void Start() { radio_.StartRadio(false, QUrl()); }
  QString StateFile() const { return QDir(folder_.Parent()).filePath("QelRadio.ini"); }

  RadioFolder folder_;
  Radio radio_;
};

TEST_F(TunedRadio, StateComesBackFromTheFileOnlyAtTheFirstCheck) {
  RadioState saved{{"Third", "http://127.0.0.1:1/third", "USA", "LOGO3"}, false, 60, 12};
  ASSERT_TRUE(WriteRadioState(StateFile(), saved));
  Start();
  EXPECT_EQ(radio_.State(), saved);
  radio_.StepVolume(+1);
  // The options dialog asks again after every download: what was changed stays.
  Start();
  EXPECT_EQ(radio_.State().Volume, 70);
  ASSERT_TRUE(radio_.SaveRadioState());
  saved.Volume = 70;
  EXPECT_EQ(ReadRadioState(StateFile()), saved);
}

TEST_F(TunedRadio, WithoutAStateFileTheDefaultsHold) {
  Start();
  EXPECT_TRUE(radio_.Available());
  EXPECT_EQ(radio_.State(), DefaultRadioState());
}

TEST_F(TunedRadio, UnavailableRadioIsOffAndKeepsTheRest) {
  RadioState saved{{"Third", "http://127.0.0.1:1/third", "USA", "LOGO3"}, true, 60, 12};
  ASSERT_TRUE(WriteRadioState(StateFile(), saved));
  Start();
  ASSERT_TRUE(radio_.State().On);
  QFile::remove(QDir(folder_.Program()).filePath("QelRadio.rad"));
  Start();
  EXPECT_FALSE(radio_.Available());
  saved.On = false;
  EXPECT_EQ(radio_.State(), saved);
}

TEST_F(TunedRadio, VolumeStaysWithinItsLimits) {
  Start();
  for (int i = 0; i < 12; ++i) radio_.StepVolume(+1);
  EXPECT_EQ(radio_.State().Volume, 100);
  for (int i = 0; i < 12; ++i) radio_.StepVolume(-1);
  EXPECT_EQ(radio_.State().Volume, 0);
  radio_.StepVolume(+1);
  EXPECT_EQ(radio_.State().Volume, 10);
}

TEST_F(TunedRadio, AnotherCountryTunesToItsFirstStation) {
  Start();
  const auto shown = radio_.ChooseCountry(12);
  ASSERT_TRUE(shown);
  ASSERT_EQ(shown->Stations.size(), 2u);
  EXPECT_EQ(shown->Chosen, 0);
  EXPECT_EQ(radio_.State().Country, 12);
  EXPECT_EQ(radio_.State().Current, (Station{"Third", "http://127.0.0.1:1/third", "USA", "LOGO3"}));
}

TEST_F(TunedRadio, StationListedInTheNewCountryToo) {
  Start();
  ASSERT_TRUE(radio_.ChooseCountry(0));
  radio_.SelectStation("STAT002");  // "Second" in the Russian list
  const Station second = radio_.State().Current;
  const auto shown = radio_.ChooseCountry(12);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->Chosen, 1);  // the American "Second" is shown as chosen
  EXPECT_EQ(radio_.State().Current, second);
}

TEST_F(TunedRadio, CountryWithoutStationsKeepsTheStation) {
  Start();
  radio_.SelectStation("STAT003");
  const Station third = radio_.State().Current;
  const auto shown = radio_.ChooseCountry(1);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->Stations.empty());
  EXPECT_EQ(shown->Chosen, -1);
  EXPECT_EQ(radio_.State().Current, third);
  EXPECT_EQ(radio_.State().Country, 1);
}

TEST_F(TunedRadio, TwinIdentifiersTuneToTheLastLine) {
  Start();
  radio_.SelectStation("STAT001");
  EXPECT_EQ(radio_.State().Current,
            (Station{"Second", "http://127.0.0.1:1/fourth", "USA", "LOGO4"}));
}

TEST_F(TunedRadio, UnknownIdentifierKeepsTheStationUnderTheUnknownLogo) {
  Start();
  radio_.SelectStation("STAT003");
  radio_.SelectStation("NOSUCH1");
  EXPECT_EQ(radio_.State().Current,
            (Station{"Third", "http://127.0.0.1:1/third", "USA", "RRADIO_LOGO_RADIOUN"}));
}

TEST_F(TunedRadio, UnreadableListChangesNothing) {
  Start();
  const RadioState before = radio_.State();
  QFile::remove(QDir(folder_.Program()).filePath("QelRadio.rad"));
  EXPECT_FALSE(radio_.ChooseCountry(12));
  EXPECT_EQ(radio_.State().Current, before.Current);
}

TEST_F(TunedRadio, SwitchingOnAnnouncesThatTheRadioPlays) {
  Start();
  QSignalSpy started(&radio_, &Radio::Started);
  radio_.Switch(true);
  EXPECT_EQ(started.count(), 1);
  EXPECT_TRUE(radio_.State().On);
  EXPECT_TRUE(radio_.Stream().Playing());
  radio_.Switch(false);
  EXPECT_FALSE(radio_.Stream().Playing());
}

// The options dialog asks again after every download: a radio playing from
// the server's list plays on while the list is fetched once more, and only a
// failed fetch silences it.
TEST(RadioFromTheServer, PlaysOnWhileItsListIsFetchedAgain) {
  RadioFolder folder;
  folder.InstallPack();
  LocalServer server("/downloads/progr/cards/QelRadio.rad", ServerList);
  Radio radio;
  radio.StartRadio(true, server.Address());
  WaitForFetch(radio);
  ASSERT_TRUE(radio.Available());
  radio.Switch(true);

  radio.StartRadio(true, server.Address());
  EXPECT_TRUE(radio.Available());
  EXPECT_TRUE(radio.State().On);
  WaitForFetch(radio);
  EXPECT_TRUE(radio.State().On);
  EXPECT_TRUE(radio.Stream().Playing());

  radio.StartRadio(true, DeadServer());
  WaitForFetch(radio);
  EXPECT_FALSE(radio.Available());
  EXPECT_FALSE(radio.State().On);
}

}  // namespace
}  // namespace vantor::radio
