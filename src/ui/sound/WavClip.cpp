#include "WavClip.h"

#include <QtEndian>

namespace vantor {
namespace {

quint32 Word(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 HalfWord(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<quint16>(bytes.constData() + at);
}

std::optional<QAudioFormat> ReadFormat(const QByteArray& wav, qsizetype at, quint32 size) {
  constexpr quint16 IntegerPcm = 1;
  if (size < 16 || HalfWord(wav, at) != IntegerPcm) return std::nullopt;
  const int channels = HalfWord(wav, at + 2);
  const int rate = static_cast<int>(Word(wav, at + 4));
  const int bits = HalfWord(wav, at + 14);
  if (channels < 1 || channels > 2 || rate < 8000 || rate > 96000 || (bits != 8 && bits != 16)) {
    return std::nullopt;
  }
  QAudioFormat format;
  format.setChannelCount(channels);
  format.setSampleRate(rate);
  format.setSampleFormat(bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
  return format;
}

}  // namespace

int WavClip::DurationMs() const {
  return static_cast<int>(Format.durationForBytes(static_cast<qint32>(Pcm.size())) / 1000);
}

std::optional<WavClip> ReadWav(const QByteArray& wav) {
  if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") return std::nullopt;
  std::optional<QAudioFormat> format;
  qsizetype at = 12;
  while (at + 8 <= wav.size()) {
    const QByteArray id = wav.mid(at, 4);
    const quint32 size = Word(wav, at + 4);
    const qsizetype body = at + 8;
    const qsizetype available = wav.size() - body;
    if (id == "fmt ") {
      if (size > available) return std::nullopt;
      format = ReadFormat(wav, body, size);
      if (!format) return std::nullopt;
    } else if (id == "data") {
      if (!format) return std::nullopt;
      // A recording cut short still plays as far as it goes.
      const qsizetype frame = format->bytesPerFrame();
      const qsizetype length = std::min<qsizetype>(size, available) / frame * frame;
      if (length == 0) return std::nullopt;
      return WavClip{*format, wav.mid(body, length)};
    }
    if (size > available) return std::nullopt;
    at = body + size + (size & 1);  // chunks are padded to even length
  }
  return std::nullopt;
}

}  // namespace vantor
