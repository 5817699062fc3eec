#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>

#include "Sound.h"
#include "SoundOutput.h"
#include "TextEntries.h"

namespace vantor {
namespace {

constexpr int RestartCheckMs = 55;

struct Melody {
  bool Ready = false;  // the file is written and opened
  std::function<bool()> MusicScreenUp;
  QTimer* RestartTimer = nullptr;
};
Melody melody;

// Written afresh every start: the temporary folder may be shared, and a file
// left there by anyone else must not be played.
bool WriteMelodyFile() {
  QFile song(":/sounds/MidiSong");
  if (!song.open(QIODevice::ReadOnly)) return false;
  QSaveFile file(MelodyFile());
  return file.open(QIODevice::WriteOnly) && file.write(song.readAll()) == song.size() &&
         file.commit();
}

// A folder only this user may enter. In the shared temporary folder a file
// of the same name left by another user could never be replaced.
bool OnlyMine(const QString& folder) {
  const QFileInfo info(folder);
  const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  return !folder.isEmpty() && info.isDir() && !info.isSymLink() && info.ownerId() == getuid() &&
         (info.permissions() & others) == 0;
}

QString PrivateFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (OnlyMine(runtime)) return runtime;
  // Made with a name nobody can guess, for this user only, and removed at exit.
  static const QTemporaryDir own(QDir::temp().filePath("vantor-XXXXXX"));
  return own.path();
}

void StartRestartTimer() {
  if (melody.RestartTimer != nullptr) return;
  melody.RestartTimer = new QTimer(QCoreApplication::instance());
  QObject::connect(melody.RestartTimer, &QTimer::timeout, [] { MelodyRestartCheck(); });
  melody.RestartTimer->start(RestartCheckMs);
}

}  // namespace

QString MelodyFile() { return QDir(PrivateFolder()).filePath("temp85_25.mid"); }

void PrepareMelody(std::function<bool()> musicScreenUp) {
  melody.MusicScreenUp = std::move(musicScreenUp);
  melody.Ready = WriteMelodyFile();
  if (!melody.Ready) {
    QMessageBox::critical(QApplication::activeWindow(), QCoreApplication::applicationName(),
                          QString::fromUtf8(Text(texts::CantCreateMusicFile)));
    return;
  }
  CurrentSoundOutput().OpenMelody(MelodyFile());
  StartRestartTimer();
  if (MusicOn()) PlayMelody(true);
}

void PlayMelody(bool on) {
  if (!melody.Ready) return;
  if (on) {
    if (!CurrentSoundOutput().MelodyPlaying()) CurrentSoundOutput().StartMelody();
  } else {
    CurrentSoundOutput().StopMelody();
  }
}

void MelodyRestartCheck() {
  if (melody.Ready && MusicOn() && melody.MusicScreenUp && melody.MusicScreenUp() &&
      !CurrentSoundOutput().MelodyPlaying()) {
    CurrentSoundOutput().StartMelody();
  }
}

void RemoveMelodyFile() { QFile::remove(MelodyFile()); }

}  // namespace vantor
