#include "TableSounds.h"

#include "Sound.h"

namespace vantor {
namespace {

SoundListener& Listener() {
  static SoundListener listener;
  return listener;
}

}  // namespace

void PlayTableSound(std::string_view name, bool wait) {
  if (Listener()) Listener()(name, wait);
  PlaySoundEffect(name, wait);
}

void SpeakTableCard(CardCode card) {
  if (Listener()) Listener()("voice " + ToAscii(card), false);
  SpeakCard(card);
}

void SetSoundListener(SoundListener listener) { Listener() = std::move(listener); }

}  // namespace vantor
