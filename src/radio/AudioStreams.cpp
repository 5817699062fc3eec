#include "AudioStreams.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace vantor::radio {

// Owns the player; every method runs on the stream's thread.
class StreamWorker : public QObject {
 public:
  explicit StreamWorker(StreamReport& report) : report_(report) {}

  void Create(const QUrl& address, int generation) {
    Player().stop();
    // A fresh stream every time, even from the same address: a live stream
    // resumed where it stopped would be long gone.
    player_->setSource(QUrl());
    report_.Position = report_.Length = 0;
    report_.Ended = false;
    report_.Failed = address.isEmpty();
    report_.Generation = generation;
    player_->setSource(address);
  }
  void SetVolume(float volume) {
    Player();
    output_->setVolume(volume);
  }
  void Play() {
    if (!Player().source().isEmpty()) player_->play();
  }
  void Stop() { Player().stop(); }

  std::function<void()> EndReached;

 private:
  // Made on first use, so that it is born on this thread.
  QMediaPlayer& Player() {
    if (player_ != nullptr) return *player_;
    output_ = new QAudioOutput(this);
    player_ = new QMediaPlayer(this);
    player_->setAudioOutput(output_);
    connect(player_, &QMediaPlayer::positionChanged, this,
            [this](qint64 position) { report_.Position = position; });
    connect(player_, &QMediaPlayer::durationChanged, this,
            [this](qint64 length) { report_.Length = length; });
    connect(player_, &QMediaPlayer::errorOccurred, this, [this] { report_.Failed = true; });
    connect(player_, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
              if (status == QMediaPlayer::InvalidMedia) report_.Failed = true;
              if (status != QMediaPlayer::EndOfMedia) return;
              report_.Ended = true;
              EndReached();
            });
    return *player_;
  }

  StreamReport& report_;
  QAudioOutput* output_ = nullptr;
  QMediaPlayer* player_ = nullptr;
};

AudioStreams::AudioStreams(QObject* parent) : QObject(parent), worker_(new StreamWorker(report_)) {
  worker_->EndReached = [this] {
    QMetaObject::invokeMethod(this, [this, generation = int(report_.Generation)] {
      if (generation == generation_) emit EndReached();
    });
  };
  thread_.setObjectName("stream");
  worker_->moveToThread(&thread_);
  connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
  thread_.start();
}

AudioStreams::~AudioStreams() { Close(); }

void AudioStreams::Close() {
  if (closed_) return;
  Stop();
  closed_ = true;
  thread_.quit();
  thread_.wait();
}

template <class Call>
void AudioStreams::Post(Call call) {
  if (!closed_) QMetaObject::invokeMethod(worker_, [worker = worker_, call] { call(*worker); });
}

void AudioStreams::Create(const QUrl& address) {
  playing_ = false;
  web_ = address.scheme() == "http" || address.scheme() == "https";
  const int generation = ++generation_;
  const QUrl source = web_ ? address : QUrl();
  Post([source, generation](StreamWorker& worker) { worker.Create(source, generation); });
}

void AudioStreams::SetVolume(int percent) {
  const float volume = float(qBound(0, percent, 100)) / 100;
  Post([volume](StreamWorker& worker) { worker.SetVolume(volume); });
}

void AudioStreams::Play() {
  if (closed_) return;
  playing_ = true;
  Post([](StreamWorker& worker) { worker.Play(); });
}

void AudioStreams::Stop() {
  playing_ = false;
  Post([](StreamWorker& worker) { worker.Stop(); });
}

qint64 AudioStreams::Position() const { return Current() ? qint64(report_.Position) : 0; }
qint64 AudioStreams::Length() const { return Current() ? qint64(report_.Length) : 0; }
bool AudioStreams::Ended() const { return Current() && report_.Ended; }

bool AudioStreams::Failed() const {
  if (generation_ == 0 || !web_) return true;
  return Current() && report_.Failed;
}

}  // namespace vantor::radio
