// The radio and the music player on the main window: the menu's radio, the
// menu item, the start screen's end, and the player's buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "GameDriver.h"
#include "LocalServer.h"
#include "MainWindow.h"
#include "NoticeBox.h"
#include "PackFolder.h"
#include "PictureBox.h"
#include "RadioAndMusic.h"
#include "RadioWindow.h"
#include "Settings.h"
#include "Sound.h"

namespace vantor {
namespace {

void Put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
}

class RadioMenuTest : public testing::Test {
 protected:
  RadioMenuTest() : saved_(CurrentSettings()) {
    CurrentSettings() = Settings{};
    SetSoundOn(false);
    SetMusicOn(false);
  }
  ~RadioMenuTest() override {
    CurrentSettings() = saved_;
    SetMusicOn(false);
  }

  void InstallRadio() {
    folder_.Install("QelRadio02.dll");
    folder_.Install("QelRadio.rad");
  }
  MainWindow& Open(int windowSize) {
    CurrentSettings().WindowSize = windowSize;
    form_ = std::make_unique<MainWindow>();
    form_->show();
    form_->RadioAndPlayer().CheckRadio();
    return *form_;
  }
  radio::Radio& Radio() { return form_->RadioAndPlayer().Radio(); }
  PictureBox* Indicator() const { return form_->findChild<PictureBox*>("RadioIndicator"); }
  static void Click(QWidget* target, Qt::MouseButton button, QPoint at = {30, 30}) {
    QTest::mouseClick(target, button, {}, at);
  }

  // Runs `action`, which opens a modal window, and says which window it was.
  static QString ModalOpenedBy(const std::function<void()>& action) {
    auto opened = std::make_shared<QString>();
    QTimer::singleShot(0, [opened] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      auto* notice = qobject_cast<NoticeBox*>(modal);
      *opened = notice != nullptr ? "Notice: " + notice->Label(1)->text() : modal->objectName();
      modal->close();
    });
    action();
    return *opened;
  }

  Settings saved_;
  PackFolder folder_;
  std::unique_ptr<MainWindow> form_;
};

struct SizeCase {
  int WindowSize;
  bool Shown;
};

void PrintTo(const SizeCase& c, std::ostream* out) { *out << "size " << c.WindowSize; }

class IndicatorBySize : public RadioMenuTest, public testing::WithParamInterface<SizeCase> {};

// The radio stands on the menu only in windows of factor 1.6 and up; the menu
// item opens the radio window in every size.
TEST_P(IndicatorBySize, ShownOnlyInLargeWindows) {
  InstallRadio();
  MainWindow& form = Open(GetParam().WindowSize);
  form.LeaveStartScreen();
  EXPECT_EQ(Indicator()->isVisible(), GetParam().Shown);
  QAction* item = form.TableMenu()->findChild<QAction*>("Radio");
  EXPECT_EQ(ModalOpenedBy([item] { item->trigger(); }), "RadioWindow");
}

INSTANTIATE_TEST_SUITE_P(Sizes, IndicatorBySize,
                         testing::Values(SizeCase{1, false}, SizeCase{3, false}, SizeCase{4, true},
                                         SizeCase{5, true}));

// Missing, off and on are three different pictures; a left click switches,
// a right click opens the window (and not the popup menu).
TEST_F(RadioMenuTest, IndicatorShowsTheRadioAndTakesItsClicks) {
  Open(5).LeaveStartScreen();
  PictureBox* indicator = Indicator();
  ASSERT_TRUE(indicator->isVisible());
  const QImage missing = indicator->Canvas().copy();
  EXPECT_EQ(ModalOpenedBy([&] { Click(indicator, Qt::LeftButton); }),
            "Notice: Can`t find QelRadio.rad + QelRadio02.dll");

  InstallRadio();
  form_->RadioAndPlayer().CheckRadio();
  const QImage off = indicator->Canvas().copy();
  Click(indicator, Qt::LeftButton);
  EXPECT_TRUE(Radio().State().On);
  const QImage on = indicator->Canvas().copy();
  EXPECT_NE(missing, off);
  EXPECT_NE(off, on);
  EXPECT_NE(missing, on);

  EXPECT_EQ(ModalOpenedBy([&] { Click(indicator, Qt::RightButton); }), "RadioWindow");
  EXPECT_FALSE(form_->TableMenu()->isVisible());
  Click(indicator, Qt::LeftButton);
  EXPECT_FALSE(Radio().State().On);
  EXPECT_EQ(indicator->Canvas(), off);
}

// A radio that was on at the last exit plays again when the start screen
// goes, and the melody gives way to it for good.
TEST_F(RadioMenuTest, RadioOnAtExitComesBackWhenTheStartScreenGoes) {
  InstallRadio();
  Put(QDir(folder_.Parent()).filePath("QelRadio.ini"),
      "Station\r\nhttp://127.0.0.1:1/stream\r\nUSA\r\nRRADIO_LOGO_RADIOUN\r\n1\r\n40\r\n12\r\n");
  CurrentSettings().Music = true;
  SetMusicOn(true);
  MainWindow& form = Open(1);
  EXPECT_FALSE(Radio().Stream().Playing());
  form.LeaveStartScreen();
  EXPECT_TRUE(Radio().Stream().Playing());
  EXPECT_FALSE(MusicOn());
  EXPECT_FALSE(CurrentSettings().Music);
}

TEST_F(RadioMenuTest, RadioOffAtExitLeavesTheMelodyAlone) {
  InstallRadio();
  CurrentSettings().Music = true;
  SetMusicOn(true);
  Open(1).LeaveStartScreen();
  EXPECT_FALSE(Radio().Stream().Playing());
  EXPECT_TRUE(MusicOn());
}

// The state is written at the end, the radio's "on" with it.
TEST_F(RadioMenuTest, ClosingWritesTheRadioState) {
  InstallRadio();
  Open(1).LeaveStartScreen();
  Radio().Switch(true);
  Radio().StepVolume(1);
  form_->close();
  QFile state(QDir(folder_.Parent()).filePath("QelRadio.ini"));
  ASSERT_TRUE(state.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = state.readAll().split('\n');
  ASSERT_GE(lines.size(), 7);
  EXPECT_EQ(lines[4].trimmed(), "1");
  EXPECT_EQ(lines[5].trimmed(), "40");
}

struct PlayerCase {
  const char* Situation;
  int Tracks;  // -1: no service
  int WindowSize;
  bool Shown;
};

void PrintTo(const PlayerCase& c, std::ostream* out) { *out << c.Situation; }

class MusicButtonsShown : public RadioMenuTest, public testing::WithParamInterface<PlayerCase> {};

TEST_P(MusicButtonsShown, WithAPlaylistInLargeWindowsAfterTheStartScreen) {
  const PlayerCase& c = GetParam();
  QByteArray playlist;
  for (int i = 1; i <= std::max(c.Tracks, 0); ++i)
    playlist += "Our_Band~Track_" + QByteArray::number(i) + ".mp3\n";
  LocalServer service("/musik/_playlist.html", playlist);
  const QByteArray address =
      c.Tracks < 0 ? QByteArray("http://127.0.0.1:1") : service.Address().toString().toUtf8();
  Put(QDir(folder_.Program()).filePath("vantor.conf"), "[Online]\nService=" + address + "\n");
  MainWindow& form = Open(c.WindowSize);
  form.StartRadioAndMusic();
  const radio::OnlineMusic& music = form.RadioAndPlayer().Music();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !music.Fetching(); }, 20000));
  auto* play = form.findChild<PictureBox*>("MusicPlayButton");
  EXPECT_FALSE(play->isVisible()) << "on the start screen";
  form.LeaveStartScreen();
  EXPECT_EQ(play->isVisible(), c.Shown);
  EXPECT_EQ(form.findChild<PictureBox*>("MusicVolumeButton")->isVisible(), c.Shown);
  if (c.Shown) {
    EXPECT_EQ(play->geometry(), QRect(10, form.height() - 70, 61, 61));
  }
}

INSTANTIATE_TEST_SUITE_P(Situations, MusicButtonsShown,
                         testing::Values(PlayerCase{"five tracks, factor 1.6", 5, 5, true},
                                         PlayerCase{"five tracks, factor 1.3", 5, 3, false},
                                         PlayerCase{"four tracks", 4, 5, false},
                                         PlayerCase{"no service", -1, 5, false}));

// The buttons drive the player: play and pause, the next track, and the
// volume by the side of its button that is clicked.
TEST_F(RadioMenuTest, MusicButtonsDriveThePlayer) {
  QByteArray playlist;
  for (int i = 1; i <= 6; ++i) playlist += "Our_Band~Track_" + QByteArray::number(i) + ".mp3\n";
  LocalServer service("/musik/_playlist.html", playlist);
  Put(QDir(folder_.Program()).filePath("vantor.conf"),
      "[Online]\nService=" + service.Address().toString().toUtf8() + "\n");
  InstallRadio();
  MainWindow& form = Open(5);
  form.StartRadioAndMusic();
  radio::OnlineMusic& music = form.RadioAndPlayer().Music();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !music.Fetching(); }, 20000));
  form.LeaveStartScreen();
  auto* play = form.findChild<PictureBox*>("MusicPlayButton");
  auto* volume = form.findChild<PictureBox*>("MusicVolumeButton");
  ASSERT_TRUE(play->isVisible());

  Radio().Switch(true);
  const QImage stopped = play->Canvas().copy();
  Click(play, Qt::LeftButton);
  EXPECT_TRUE(music.Playing());
  EXPECT_FALSE(Radio().State().On) << "the radio gives way to the music";
  EXPECT_NE(play->Canvas(), stopped);

  const radio::Track before = music.Current();
  Click(form.findChild<PictureBox*>("MusicNextButton"), Qt::LeftButton);
  EXPECT_NE(music.Current(), before);

  const QImage fifty = volume->Canvas().copy();
  Click(volume, Qt::LeftButton, {50, 30});
  EXPECT_EQ(music.Volume(), 55);
  EXPECT_NE(volume->Canvas(), fifty);
  Click(volume, Qt::LeftButton, {10, 30});
  Click(volume, Qt::LeftButton, {30, 30});
  EXPECT_EQ(music.Volume(), 50);
  EXPECT_EQ(volume->Canvas(), fifty);

  Click(play, Qt::LeftButton);
  EXPECT_FALSE(music.Playing());
}

}  // namespace
}  // namespace vantor
