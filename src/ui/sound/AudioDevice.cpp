#include "AudioDevice.h"

#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QSemaphore>
#include <functional>
#include <utility>

#include "MelodyRenderer.h"
#include "WavClip.h"

namespace vantor {
namespace {

// How much longer than its length a waited-for clip may take to be heard.
constexpr int HearingMarginMs = 700;
// Silence after each sound, so that stopping the sink at its end cuts nothing audible.
constexpr int TailMs = 80;

QAudioFormat MelodyFormat() {
  QAudioFormat format;
  format.setSampleRate(MelodySampleRate);
  format.setChannelCount(2);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

}  // namespace

// Owns the sinks; every method runs on the audio thread.
class AudioWorker : public QObject {
 public:
  AudioWorker(std::atomic<int>& melodyPlaying, std::atomic<bool>& melodyBroken)
      : melodyPlaying_(melodyPlaying), melodyBroken_(melodyBroken) {}

  void PlayClip(const WavClip& clip, const std::shared_ptr<QSemaphore>& heard) {
    Play(clip.Format, clip.Pcm, [heard](bool) { heard->release(); });
  }

  void SetMelody(const QByteArray& pcm) {
    melody_ = pcm;
    if (pcm.isEmpty()) {
      melodyBroken_ = true;
      melodyPlaying_ = 0;
    } else if (wantedStart_ != 0) {
      StartMelody(wantedStart_);
    }
  }

  // `start` numbers the start, so that the end of an earlier one cannot
  // report a later one as ended.
  void StartMelody(int start) {
    Release(std::exchange(melodySink_, nullptr));
    wantedStart_ = start;
    if (melody_.isEmpty()) return;  // starts once rendered
    // A melody that cannot be heard plays nowhere, and so goes on playing.
    melodySink_ = Play(MelodyFormat(), melody_, [this, start](bool playedOut) {
      melodySink_ = nullptr;
      int playing = start;
      if (playedOut) melodyPlaying_.compare_exchange_strong(playing, 0);
    });
  }

  void StopMelody() {
    wantedStart_ = 0;
    Release(std::exchange(melodySink_, nullptr));
  }

 private:
  // Plays the PCM on the default device. `ended` runs exactly once: with true
  // when the sound has played out, with false when there is no device or the
  // sink fails. The sink while it plays, else null.
  QAudioSink* Play(const QAudioFormat& format, const QByteArray& pcm,
                   std::function<void(bool)> ended) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
      ended(false);
      return nullptr;
    }
    auto* sink = new QAudioSink(device, format, this);
    auto* source = new QBuffer(sink);
    QByteArray padded = pcm;
    const char silence = format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0);
    padded.append(format.bytesForDuration(TailMs * 1000), silence);
    source->setData(padded);
    source->open(QIODevice::ReadOnly);
    auto done = std::make_shared<bool>(false);
    auto finish = [this, sink, ended, done](bool playedOut) {
      if (*done) return;
      *done = true;
      Release(sink);
      ended(playedOut);
    };
    connect(sink, &QAudioSink::stateChanged, this, [finish](QAudio::State state) {
      if (state == QAudio::IdleState) finish(true);
      if (state == QAudio::StoppedState) finish(false);
    });
    sink->start(source);
    if (sink->error() != QAudio::NoError && sink->error() != QAudio::UnderrunError) finish(false);
    return *done ? nullptr : sink;
  }

  void Release(QAudioSink* sink) {
    if (sink == nullptr) return;
    sink->disconnect(this);
    sink->stop();
    sink->deleteLater();
  }

  std::atomic<int>& melodyPlaying_;
  std::atomic<bool>& melodyBroken_;
  QByteArray melody_;
  int wantedStart_ = 0;
  QAudioSink* melodySink_ = nullptr;
};

AudioDevice::AudioDevice(QObject* parent)
    : QObject(parent), worker_(new AudioWorker(melodyPlaying_, melodyBroken_)) {
  thread_.setObjectName("audio");
  worker_->moveToThread(&thread_);
  connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
  thread_.start();
}

AudioDevice::~AudioDevice() {
  if (renderer_) renderer_->wait();
  QMetaObject::invokeMethod(worker_, [worker = worker_] { worker->StopMelody(); });
  thread_.quit();
  thread_.wait();
}

void AudioDevice::PlayClip(const QByteArray& wav, bool wait) {
  const std::optional<WavClip> clip = ReadWav(wav);
  if (!clip) return;
  auto heard = std::make_shared<QSemaphore>();
  QMetaObject::invokeMethod(
      worker_, [worker = worker_, clip = *clip, heard] { worker->PlayClip(clip, heard); });
  if (wait) heard->tryAcquire(1, clip->DurationMs() + HearingMarginMs);
}

void AudioDevice::OpenMelody(const QString& midiFile) {
  if (renderer_) renderer_->wait();
  melodyBroken_ = false;
  renderer_.reset(QThread::create([this, midiFile] {
    const QByteArray pcm = RenderMelody(midiFile, FindSoundFont());
    QMetaObject::invokeMethod(worker_, [worker = worker_, pcm] { worker->SetMelody(pcm); });
  }));
  renderer_->start(QThread::LowPriority);
}

void AudioDevice::StartMelody() {
  if (melodyBroken_) return;
  const int start = ++starts_;
  melodyPlaying_ = start;
  QMetaObject::invokeMethod(worker_, [worker = worker_, start] { worker->StartMelody(start); });
}

void AudioDevice::StopMelody() {
  melodyPlaying_ = 0;
  QMetaObject::invokeMethod(worker_, [worker = worker_] { worker->StopMelody(); });
}

bool AudioDevice::MelodyPlaying() const { return melodyPlaying_ != 0; }

}  // namespace vantor
