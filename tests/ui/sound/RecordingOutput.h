#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "SoundOutput.h"

namespace vantor::testing_support {

// A sound output that only remembers what it was asked to play.
class RecordingOutput : public SoundOutput {
 public:
  struct Clip {
    QByteArray Wav;
    bool Wait;
  };
  std::vector<Clip> Clips;
  std::vector<std::string> MelodyLog;  // "open <file>", "start", "stop"
  bool Playing = false;

  void PlayClip(const QByteArray& wav, bool wait) override { Clips.push_back({wav, wait}); }
  void OpenMelody(const QString& midiFile) override {
    MelodyLog.push_back("open " + midiFile.toStdString());
  }
  void StartMelody() override {
    MelodyLog.push_back("start");
    Playing = true;
  }
  void StopMelody() override {
    MelodyLog.push_back("stop");
    Playing = false;
  }
  bool MelodyPlaying() const override { return Playing; }
};

// Routes every sound to a recorder and the program's folder to a fresh
// temporary folder for the life of a test.
class RecordedSound {
 public:
  RecordedSound() {
    QDir(root_.path()).mkdir("game");
    UseSoundOutput(&Output);
    qputenv("VANTOR_HOME", Home().toLocal8Bit());
  }
  ~RecordedSound() {
    UseSoundOutput(nullptr);
    qunsetenv("VANTOR_HOME");
  }
  QString Home() const { return root_.filePath("game"); }
  QString Parent() const { return root_.path(); }

  RecordingOutput Output;

 private:
  QTemporaryDir root_;
};

}  // namespace vantor::testing_support
