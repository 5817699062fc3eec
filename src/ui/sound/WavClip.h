#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <optional>

namespace vantor {

// The sound of a WAV file, ready for the sound device.
struct WavClip {
  QAudioFormat Format;
  QByteArray Pcm;  // whole frames only

  int DurationMs() const;
};

// Reads integer PCM WAV data, 8 or 16 bits, mono or stereo. Packs can come
// from elsewhere, so anything else, damaged or empty gives nothing.
std::optional<WavClip> ReadWav(const QByteArray& wav);

}  // namespace vantor
