#include "MelodyRenderer.h"

#include <fluidsynth.h>

#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace vantor {
namespace {

constexpr float Peak = 0.5F;            // the melody stays under the effects
constexpr int MaxSeconds = 5 * 60;      // a damaged file must not render forever
constexpr int ReleaseSeconds = 3;       // the last notes ring out
constexpr float Silence = 1.0F / 4096;  // -72 dB
constexpr int Block = 1024;

template <auto Delete>
struct Deleter {
  template <typename T>
  void operator()(T* p) const {
    Delete(p);
  }
};
using Settings = std::unique_ptr<fluid_settings_t, Deleter<delete_fluid_settings>>;
using Synth = std::unique_ptr<fluid_synth_t, Deleter<delete_fluid_synth>>;
using Player = std::unique_ptr<fluid_player_t, Deleter<delete_fluid_player>>;

void QuietLog() {
  // The game shows no log; a melody that cannot play just stays silent.
  for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
    fluid_set_log_function(level, nullptr, nullptr);
  }
}

// Interleaved stereo float samples of the whole melody.
std::vector<float> Synthesise(const QString& midiFile, const QString& soundFont) {
  QuietLog();
  Settings settings(new_fluid_settings());
  fluid_settings_setnum(settings.get(), "synth.sample-rate", MelodySampleRate);
  // Time follows the samples written, not the clock: rendering runs as fast as it can.
  fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
  fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
  // Chorus costs a sixth of the rendering and adds little to this band.
  fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
  Synth synth(new_fluid_synth(settings.get()));
  if (!synth ||
      fluid_synth_sfload(synth.get(), soundFont.toLocal8Bit().constData(), 1) == FLUID_FAILED) {
    return {};
  }
  Player player(new_fluid_player(synth.get()));
  if (!player || fluid_player_add(player.get(), midiFile.toLocal8Bit().constData()) != FLUID_OK ||
      fluid_player_play(player.get()) != FLUID_OK) {
    return {};
  }
  std::vector<float> left, right;
  std::vector<float> blockLeft(Block), blockRight(Block);
  auto render = [&] {
    fluid_synth_write_float(synth.get(), Block, blockLeft.data(), 0, 1, blockRight.data(), 0, 1);
    left.insert(left.end(), blockLeft.begin(), blockLeft.end());
    right.insert(right.end(), blockRight.begin(), blockRight.end());
  };
  while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
    if (left.size() > std::size_t(MaxSeconds) * MelodySampleRate) return {};
    render();
  }
  for (int i = 0; i < ReleaseSeconds * MelodySampleRate / Block; ++i) render();
  std::vector<float> stereo(left.size() * 2);
  for (std::size_t i = 0; i < left.size(); ++i) {
    stereo[2 * i] = left[i];
    stereo[2 * i + 1] = right[i];
  }
  return stereo;
}

}  // namespace

QString FindSoundFont() {
  for (const char* path :
       {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2"}) {
    if (QFileInfo(path).isReadable()) return path;
  }
  return {};
}

QByteArray RenderMelody(const QString& midiFile, const QString& soundFont) {
  if (soundFont.isEmpty() || !QFileInfo(midiFile).isReadable()) return {};
  std::vector<float> stereo = Synthesise(midiFile, soundFont);
  float loudest = 0;
  for (const float s : stereo) loudest = std::max(loudest, std::abs(s));
  if (loudest < Silence) return {};
  std::size_t end = stereo.size();
  while (end > 2 && std::abs(stereo[end - 1]) < loudest * Silence) --end;
  end += end % 2;
  QByteArray pcm(static_cast<qsizetype>(end * 2), Qt::Uninitialized);
  const float scale = Peak / loudest;
  for (std::size_t i = 0; i < end; ++i) {
    const auto sample = static_cast<qint16>(std::lround(stereo[i] * scale * 32767.0F));
    qToLittleEndian(sample, pcm.data() + 2 * i);
  }
  return pcm;
}

}  // namespace vantor
