#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "RecordingOutput.h"
#include "Sound.h"

namespace vantor {
namespace {

using testing_support::RecordedSound;
using Log = std::vector<std::string>;

// Whether the start or menu screen is up; the melody asks through PrepareMelody.
bool menuUp = true;

QByteArray BuiltInMelody() {
  QFile song(":/sounds/MidiSong");
  return song.open(QIODevice::ReadOnly) ? song.readAll() : QByteArray();
}

// temp_ stands for the user's own runtime folder, shared_ for the temporary
// folder every user writes to.
class MelodyTest : public testing::Test {
 protected:
  MelodyTest() : oldRuntime_(qgetenv("XDG_RUNTIME_DIR")) {
    qputenv("TMPDIR", shared_.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", temp_.path().toLocal8Bit());
    menuUp = true;
    SetMusicOn(true);
  }
  ~MelodyTest() override {
    qunsetenv("TMPDIR");
    qputenv("XDG_RUNTIME_DIR", oldRuntime_);
    SetMusicOn(true);
  }
  Log& MelodyLog() { return sound_.Output.MelodyLog; }
  std::string Opened() const {
    return "open " + QDir(temp_.path()).filePath("temp85_25.mid").toStdString();
  }

  QByteArray oldRuntime_;
  QTemporaryDir temp_;
  QTemporaryDir shared_;
  RecordedSound sound_;
};

TEST_F(MelodyTest, PreparedInTheUsersOwnFolderAndStartedWhenMusicIsOn) {
  PrepareMelody([] { return menuUp; });
  EXPECT_EQ(MelodyFile(), QDir(temp_.path()).filePath("temp85_25.mid"));
  QFile file(MelodyFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().startsWith("MThd"));
  EXPECT_EQ(MelodyLog(), (Log{Opened(), "start"}));
}

TEST_F(MelodyTest, MusicOffAtStartUpOnlyOpensIt) {
  SetMusicOn(false);
  PrepareMelody([] { return menuUp; });
  EXPECT_EQ(MelodyLog(), (Log{Opened()}));
}

TEST_F(MelodyTest, FileLeftInTheTemporaryFolderIsReplaced) {
  QFile stranger(QDir(temp_.path()).filePath("temp85_25.mid"));
  ASSERT_TRUE(stranger.open(QIODevice::WriteOnly));
  stranger.write("not our melody");
  stranger.close();
  PrepareMelody([] { return menuUp; });
  ASSERT_TRUE(stranger.open(QIODevice::ReadOnly));
  EXPECT_EQ(stranger.readAll(), BuiltInMelody());
}

TEST_F(MelodyTest, AFileAnotherUserLeftInTheSharedTemporaryFolderIsNoObstacle) {
  // Nobody can replace what another user left there.
  ASSERT_TRUE(QDir(shared_.path()).mkdir("temp85_25.mid"));
  PrepareMelody([] { return menuUp; });
  EXPECT_EQ(MelodyLog(), (Log{Opened(), "start"}));
}

TEST_F(MelodyTest, WithoutAPrivateRuntimeFolderOneIsMadeInTheTemporaryFolder) {
  QTemporaryDir everyones;
  QFile::setPermissions(everyones.path(), QFile::ReadOther | QFile::WriteOther | QFile::ExeOther |
                                              QFile::ReadOwner | QFile::WriteOwner |
                                              QFile::ExeOwner);
  for (const QByteArray& runtime : {QByteArray(), everyones.path().toLocal8Bit()}) {
    qputenv("XDG_RUNTIME_DIR", runtime);
    const QFileInfo folder(QFileInfo(MelodyFile()).absolutePath());
    EXPECT_NE(folder.absoluteFilePath(), QFileInfo(everyones.path()).absoluteFilePath());
    EXPECT_NE(folder.absoluteFilePath(), QFileInfo(shared_.path()).absoluteFilePath());
    EXPECT_TRUE(folder.isDir());
    EXPECT_EQ(folder.permissions() &
                  (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
              QFile::Permissions());
  }
  PrepareMelody([] { return menuUp; });
  EXPECT_EQ(MelodyLog().size(), 2u);
}

// The 55 ms check: the melody loops only while music is on and the start or
// menu screen is up.
struct RestartCase {
  bool MusicOn;
  bool MenuUp;
  bool Playing;
  bool Restarts;
};

class MelodyRestartTest : public MelodyTest, public testing::WithParamInterface<RestartCase> {};

TEST_P(MelodyRestartTest, RestartsOnlyAStoppedMelodyOnTheMenuWithMusicOn) {
  PrepareMelody([] { return menuUp; });
  MelodyLog().clear();
  SetMusicOn(GetParam().MusicOn);
  menuUp = GetParam().MenuUp;
  sound_.Output.Playing = GetParam().Playing;
  MelodyRestartCheck();
  EXPECT_EQ(MelodyLog(), GetParam().Restarts ? Log{"start"} : Log{});
}

INSTANTIATE_TEST_SUITE_P(Rules, MelodyRestartTest,
                         testing::Values(RestartCase{true, true, false, true},
                                         RestartCase{true, true, true, false},
                                         RestartCase{true, false, false, false},
                                         RestartCase{false, true, false, false}),
                         [](const testing::TestParamInfo<RestartCase>& info) {
                           return std::string(info.param.MusicOn ? "MusicOn" : "MusicOff") +
                                  (info.param.MenuUp ? "OnMenu" : "AtTable") +
                                  (info.param.Playing ? "Playing" : "Stopped");
                         });

TEST_F(MelodyTest, SilentDuringAGameAndLoopingAgainOnTheMenu) {
  PrepareMelody([] { return menuUp; });
  MelodyLog().clear();
  // A hand is dealt: the table is up.
  menuUp = false;
  PlayMelody(false);
  sound_.Output.Playing = false;
  MelodyRestartCheck();
  MelodyRestartCheck();
  EXPECT_EQ(MelodyLog(), (Log{"stop"}));
  // Back on the menu.
  menuUp = true;
  MelodyRestartCheck();
  EXPECT_EQ(MelodyLog(), (Log{"stop", "start"}));
  // It played to its end: again from the start.
  sound_.Output.Playing = false;
  MelodyRestartCheck();
  EXPECT_EQ(MelodyLog(), (Log{"stop", "start", "start"}));
}

TEST_F(MelodyTest, MusicOptionStartsAndStopsAtOnce) {
  SetMusicOn(false);
  PrepareMelody([] { return menuUp; });
  MelodyLog().clear();
  SetMusicOn(true);
  PlayMelody(true);
  PlayMelody(true);  // already playing: not started over
  SetMusicOn(false);
  PlayMelody(false);
  MelodyRestartCheck();
  EXPECT_EQ(MelodyLog(), (Log{"start", "stop"}));
}

TEST_F(MelodyTest, UnwritableFileIsReportedAndKeepsTheMelodySilent) {
  // A folder in the file's place: no one, not even root, can write the file.
  ASSERT_TRUE(QDir(temp_.path()).mkdir("temp85_25.mid"));
  // The error dialog is modal: answer it as a player would.
  QString said;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      said = box->text();
      box->accept();
    }
  });
  poll.start(10);
  PrepareMelody([] { return menuUp; });
  poll.stop();
  EXPECT_EQ(said, "Can`t create music file!");
  PlayMelody(true);
  MelodyRestartCheck();
  EXPECT_TRUE(MelodyLog().empty());
}

TEST_F(MelodyTest, RemovedWhenTheSettingsAreWritten) {
  PrepareMelody([] { return menuUp; });
  ASSERT_TRUE(QFile::exists(MelodyFile()));
  RemoveMelodyFile();
  EXPECT_FALSE(QFile::exists(MelodyFile()));
}

}  // namespace
}  // namespace vantor
