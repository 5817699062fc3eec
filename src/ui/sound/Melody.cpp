#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSaveFile>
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

void StartRestartTimer() {
  if (melody.RestartTimer != nullptr) return;
  melody.RestartTimer = new QTimer(QCoreApplication::instance());
  QObject::connect(melody.RestartTimer, &QTimer::timeout, [] { MelodyRestartCheck(); });
  melody.RestartTimer->start(RestartCheckMs);
}

}  // namespace

QString MelodyFile() { return QDir::temp().filePath("temp85_25.mid"); }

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
