// The music player and the radio's list against vantor-service on 127.0.0.1.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "OnlineMusic.h"
#include "Radio.h"
#include "RadioFolder.h"
#include "RunningService.h"

namespace vantor::radio {
namespace {

void Put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
}

class ServiceRunning : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(service_.Started()); }
  void AddTracks(int count) {
    for (int i = 1; i <= count; ++i)
      Put(QDir(service_.DataFolder()).filePath(QString("musik/Our_Band~Track_%1.mp3").arg(i)),
          "ID3");
  }
  void StartMusic() {
    music_.StartOnlineMusic(service_.Address());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !music_.Fetching(); }, 20000));
  }

  QTemporaryDir store_;
  RunningService service_{store_.filePath("service.sqlite")};
  OnlineMusic music_;
};

TEST_F(ServiceRunning, FourTracksAreNoPlayer) {
  AddTracks(4);
  StartMusic();
  EXPECT_EQ(music_.Tracks().size(), 4u);
  EXPECT_FALSE(music_.Offered());
}

TEST_F(ServiceRunning, FiveTracksMakeThePlayer) {
  AddTracks(5);
  StartMusic();
  ASSERT_TRUE(music_.Offered());
  EXPECT_EQ(music_.Tracks()[0].Prefix, "Our Band");
  EXPECT_EQ(music_.Tracks()[0].Name, "Track 1");
  EXPECT_EQ(music_.Tracks()[0].Address,
            service_.Address().resolved(QUrl("/musik/Our_Band~Track_1.mp3")));
  EXPECT_EQ(music_.Volume(), 50);
}

TEST(NoService, NoPlayer) {
  QTemporaryDir store;
  QUrl address;
  {
    RunningService stopped(store.filePath("service.sqlite"));
    address = stopped.Address();
  }
  OnlineMusic music;
  music.StartOnlineMusic(address);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !music.Fetching(); }, 20000));
  EXPECT_FALSE(music.Offered());
}

TEST_F(ServiceRunning, RadioListComesFromTheService) {
  RadioFolder folder;
  folder.InstallPack();
  Put(QDir(service_.PacksFolder()).filePath("QelRadio.rad"),
      "USA#SERVER1#From the server#USA#http://127.0.0.1:1/s#LOGOS\r\n");
  Radio radio;
  radio.StartRadio(true, service_.Address());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !radio.Fetching(); }, 20000));
  EXPECT_TRUE(radio.Available());
  const auto shown = radio.ChooseCountry(12);
  ASSERT_TRUE(shown);
  ASSERT_EQ(shown->Stations.size(), 1u);
  EXPECT_EQ(radio.State().Current.Name, "From the server");
}

}  // namespace
}  // namespace vantor::radio
