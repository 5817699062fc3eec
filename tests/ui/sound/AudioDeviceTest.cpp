// The real sound device. Qt connects to the sound server once per process, so
// ctest runs every case in a process of its own; run by hand, use --gtest_filter.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "AudioDevice.h"

namespace vantor {
namespace {

QByteArray Effect(const char* name) {
  QFile file(QString(":/sounds/") + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keeps the event loop going until `done` holds or the patience runs out.
bool Eventually(const std::function<bool()>& done, int patienceMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > patienceMs) return false;
    QCoreApplication::processEvents();
    QThread::msleep(20);
  }
  return true;
}

// A private PulseAudio server with a null sink, and a recorder on its monitor:
// what the game plays ends up in Heard(). Started and stopped by the tests.
class PrivateSoundServer : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (QStandardPaths::findExecutable("pulseaudio").isEmpty() ||
        QStandardPaths::findExecutable("parec").isEmpty()) {
      return;
    }
    home_ = new QTemporaryDir;
    const QString runtime = home_->filePath("runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString socket = runtime + "/native";
    // Neither the server nor our client may touch the real user's files.
    qputenv("HOME", home_->path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
    server_ = new QProcess;
    server_->start("pulseaudio",
                   {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                    "--load=module-null-sink sink_name=vantor_null",
                    "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    if (!server_->waitForStarted() || !Eventually([&] { return QFile::exists(socket); }, 10000))
      return;
    recorder_ = new QProcess;
    recorder_->start("parec", {"-d", "vantor_null.monitor", "--format=s16le", "--rate=44100",
                               "--channels=1", "--raw"});
    ready_ = recorder_->waitForStarted();
  }

  static void TearDownTestSuite() {
    for (QProcess* process : {recorder_, server_}) {
      if (process == nullptr) continue;
      process->terminate();
      if (!process->waitForFinished(5000)) process->kill();
      process->waitForFinished();
      delete process;
    }
    delete home_;
  }

  void SetUp() override {
    if (!ready_) GTEST_SKIP() << "no PulseAudio here to listen with";
  }

  // The loudest sample recorded since the last call.
  static int LoudestHeard() {
    const QByteArray heard = recorder_->readAllStandardOutput();
    const auto* samples = reinterpret_cast<const qint16*>(heard.constData());
    int loudest = 0;
    for (qsizetype i = 0; i < heard.size() / 2; ++i)
      loudest = std::max(loudest, std::abs(int(samples[i])));
    return loudest;
  }

  static inline QTemporaryDir* home_ = nullptr;
  static inline QProcess* server_ = nullptr;
  static inline QProcess* recorder_ = nullptr;
  static inline bool ready_ = false;
};

TEST_F(PrivateSoundServer, EffectIsHeardAndMelodyPlaysUntilStopped) {
  AudioDevice device;
  // The recorder connects in its own time: play until the device is heard at all.
  ASSERT_TRUE(Eventually(
      [&] {
        device.PlayClip(Effect("STimerA"), true);
        return LoudestHeard() > 1000;
      },
      20000));

  device.PlayClip(Effect("WKoGood"), true);
  EXPECT_TRUE(Eventually([] { return LoudestHeard() > 32767 / 3; }, 5000));

  QTemporaryDir folder;
  QFile song(folder.filePath("song.mid"));
  ASSERT_TRUE(song.open(QIODevice::WriteOnly));
  song.write(Effect("MidiSong"));
  song.close();
  device.OpenMelody(song.fileName());
  device.StartMelody();
  EXPECT_TRUE(device.MelodyPlaying());
  EXPECT_TRUE(Eventually([] { return LoudestHeard() > 32767 / 10; }, 60000));
  device.StopMelody();
  EXPECT_TRUE(Eventually([&] { return !device.MelodyPlaying(); }, 5000));
  QThread::msleep(500);
  LoudestHeard();
  QThread::msleep(500);
  EXPECT_LT(LoudestHeard(), 100);
}

// No sound server at all: everything plays nowhere and nothing hangs.
TEST(NoSoundServer, GameGoesOnSilently) {
  QTemporaryDir home;
  qputenv("HOME", home.path().toLocal8Bit());
  qputenv("PULSE_SERVER", ("unix:" + home.filePath("no-server")).toLocal8Bit());
  AudioDevice device;
  for (const char* name : {"WHodsDo", "WDing_1", "WKoGood"}) device.PlayClip(Effect(name), true);
  device.PlayClip("not a sound", true);
  QFile song(home.filePath("song.mid"));
  ASSERT_TRUE(song.open(QIODevice::WriteOnly));
  song.write(Effect("MidiSong"));
  song.close();
  device.OpenMelody(song.fileName());
  device.StartMelody();
  device.StopMelody();
  EXPECT_FALSE(device.MelodyPlaying());
}

}  // namespace
}  // namespace vantor
