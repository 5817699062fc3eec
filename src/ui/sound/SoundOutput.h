#pragma once

#include <QByteArray>
#include <QString>

namespace vantor {

// Where the game's sounds go: the sound device, or a recorder in tests.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  // Plays WAV data. With wait it returns once the sound has been heard, at
  // once when there is nothing to hear it on, and never much later than the
  // sound's length.
  virtual void PlayClip(const QByteArray& wav, bool wait) = 0;

  // Takes the melody file that the next starts play. A file that cannot be
  // played leaves the melody silent for good.
  virtual void OpenMelody(const QString& midiFile) = 0;
  virtual void StartMelody() = 0;  // from the beginning, once
  virtual void StopMelody() = 0;
  // True from a start until the melody has played to its end or is stopped.
  virtual bool MelodyPlaying() const = 0;
};

// Sends every sound to `output` from now on; nullptr: back to the sound device.
void UseSoundOutput(SoundOutput* output);
SoundOutput& CurrentSoundOutput();

}  // namespace vantor
