#include "PrivateSoundServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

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

void PrivateSoundServer::SetUpTestSuite() {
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

void PrivateSoundServer::TearDownTestSuite() {
  for (QProcess* process : {recorder_, server_}) {
    if (process == nullptr) continue;
    process->terminate();
    if (!process->waitForFinished(5000)) process->kill();
    process->waitForFinished();
    delete process;
  }
  recorder_ = server_ = nullptr;
  delete home_;
  home_ = nullptr;
}

void PrivateSoundServer::SetUp() {
  if (!ready_) GTEST_SKIP() << "no PulseAudio here to listen with";
}

int PrivateSoundServer::LoudestHeard() {
  const QByteArray heard = recorder_->readAllStandardOutput();
  const auto* samples = reinterpret_cast<const qint16*>(heard.constData());
  int loudest = 0;
  for (qsizetype i = 0; i < heard.size() / 2; ++i)
    loudest = std::max(loudest, std::abs(int(samples[i])));
  return loudest;
}
