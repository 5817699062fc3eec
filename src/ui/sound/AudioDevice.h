#pragma once

#include <QObject>
#include <QThread>
#include <atomic>
#include <memory>

#include "SoundOutput.h"

namespace vantor {

class AudioWorker;

// The sound device behind Qt Multimedia. Sinks live on a thread of their own,
// so that a slow or missing sound server never holds up the game; without a
// device everything plays silently. A clip played with wait blocks the game
// thread, as the game expects, but at most for the clip's length and a margin.
// The melody is rendered once, off the game thread, then played from memory.
class AudioDevice final : public QObject, public SoundOutput {
 public:
  explicit AudioDevice(QObject* parent = nullptr);
  ~AudioDevice() override;

  void PlayClip(const QByteArray& wav, bool wait) override;
  void OpenMelody(const QString& midiFile) override;
  void StartMelody() override;
  void StopMelody() override;
  bool MelodyPlaying() const override;

 private:
  QThread thread_;
  AudioWorker* worker_;
  std::unique_ptr<QThread> renderer_;
  int starts_ = 0;
  std::atomic<int> melodyPlaying_{0};  // the number of the start that plays, 0 for none
  std::atomic<bool> melodyBroken_{false};
};

}  // namespace vantor
