#include "Sound.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include "AudioDevice.h"

namespace vantor {
namespace {

bool soundOn = true;
bool musicOn = true;
SoundOutput* chosenOutput = nullptr;
QPointer<AudioDevice> device;

}  // namespace

void SetSoundOn(bool on) { soundOn = on; }
bool SoundOn() { return soundOn; }
void SetMusicOn(bool on) { musicOn = on; }
bool MusicOn() { return musicOn; }

void UseSoundOutput(SoundOutput* output) { chosenOutput = output; }

SoundOutput& CurrentSoundOutput() {
  if (chosenOutput != nullptr) return *chosenOutput;
  if (device.isNull()) device = new AudioDevice(QCoreApplication::instance());
  return *device;
}

void PlaySoundEffect(std::string_view name, bool wait) {
  if (!soundOn) return;
  const QString path =
      ":/sounds/" + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  QFile effect(path);
  if (!QFileInfo(path).isFile() || !effect.open(QIODevice::ReadOnly)) return;
  CurrentSoundOutput().PlayClip(effect.readAll(), wait);
}

void CloseAudio() {
  PlayMelody(false);
  delete device.data();
}

}  // namespace vantor
