#pragma once

#include <QByteArray>
#include <QString>

namespace vantor {

inline constexpr int MelodySampleRate = 44100;  // 16-bit stereo

// The General MIDI sound font the melody is played with; empty when none is installed.
QString FindSoundFont();

// Plays a MIDI file through FluidSynth into memory, without any audio driver:
// 16-bit stereo PCM at MelodySampleRate, the trailing silence cut off, at an
// even loudness. Empty when the file or the sound font cannot be used.
QByteArray RenderMelody(const QString& midiFile, const QString& soundFont);

}  // namespace vantor
