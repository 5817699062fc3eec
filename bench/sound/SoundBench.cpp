// What the sound costs the game thread: a right click that speaks a card, and
// the one-off rendering of the melody (done off the game thread at start-up).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CardCode.h"
#include "MelodyRenderer.h"
#include "Sound.h"
#include "SoundOutput.h"

namespace vantor {
namespace {

class SilentOutput : public SoundOutput {
 public:
  void PlayClip(const QByteArray&, bool) override {}
  void OpenMelody(const QString&) override {}
  void StartMelody() override {}
  void StopMelody() override {}
  bool MelodyPlaying() const override { return false; }
};

// The pack lies beside this benchmark in build/bin.
void BM_SpeakCard(benchmark::State& state) {
  SilentOutput silent;
  UseSoundOutput(&silent);
  qputenv("VANTOR_HOME", QCoreApplication::applicationDirPath().toLocal8Bit());
  const CardCode card = *CardFromAscii("Qs");
  for (auto _ : state) {
    if (!SpeakCard(card)) state.SkipWithError("no voice pack beside the benchmark");
  }
  UseSoundOutput(nullptr);
}
BENCHMARK(BM_SpeakCard)->Unit(benchmark::kMicrosecond);

void BM_RenderMelody(benchmark::State& state) {
  QTemporaryDir folder;
  QFile song(":/sounds/MidiSong");
  QFile file(folder.filePath("song.mid"));
  if (!song.open(QIODevice::ReadOnly) || !file.open(QIODevice::WriteOnly)) {
    state.SkipWithError("cannot write the melody");
    return;
  }
  file.write(song.readAll());
  file.close();
  for (auto _ : state) {
    const QByteArray pcm = RenderMelody(file.fileName(), FindSoundFont());
    if (pcm.isEmpty()) state.SkipWithError("no sound font");
    state.counters["seconds of music"] = double(pcm.size()) / (4.0 * MelodySampleRate);
  }
}
BENCHMARK(BM_RenderMelody)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace vantor

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
