#include "AudioStreams.h"

namespace vantor::radio {

AudioStreams::AudioStreams(QObject* parent) : QObject(parent) {
  player_.setAudioOutput(&output_);
  connect(&player_, &QMediaPlayer::mediaStatusChanged, this,
          [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia) emit EndReached();
          });
}

void AudioStreams::Create(const QUrl& address) {
  Stop();
  // A fresh stream every time, even from the same address: a live stream
  // resumed where it stopped would be long gone.
  player_.setSource(QUrl());
  const bool web = address.scheme() == "http" || address.scheme() == "https";
  player_.setSource(web ? address : QUrl());
}

void AudioStreams::SetVolume(int percent) {
  output_.setVolume(float(qBound(0, percent, 100)) / 100);
}

void AudioStreams::Play() {
  playing_ = true;
  if (!player_.source().isEmpty()) player_.play();
}

void AudioStreams::Stop() {
  playing_ = false;
  player_.stop();
}

bool AudioStreams::Playing() const { return playing_; }
qint64 AudioStreams::Position() const { return player_.position(); }
qint64 AudioStreams::Length() const { return player_.duration(); }
bool AudioStreams::Ended() const { return player_.mediaStatus() == QMediaPlayer::EndOfMedia; }

bool AudioStreams::Failed() const {
  return player_.source().isEmpty() || player_.error() != QMediaPlayer::NoError ||
         player_.mediaStatus() == QMediaPlayer::InvalidMedia;
}

}  // namespace vantor::radio
