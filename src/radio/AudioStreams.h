#pragma once

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QUrl>

namespace vantor::radio {

// One stream from an address: the radio and the music player each own one.
// A stream that cannot be opened, or dies while it plays, is silence: nothing
// is reported and nothing waits for it.
class AudioStreams final : public QObject {
  Q_OBJECT

 public:
  explicit AudioStreams(QObject* parent = nullptr);

  // Replaces the stream by one from the address, stopped. Only http and https
  // addresses are opened: a list from elsewhere must not play local files.
  void Create(const QUrl& address);
  // 0 to 100, applied at once whether the stream plays or not.
  void SetVolume(int percent);
  void Play();
  void Stop();
  bool Playing() const;
  // In milliseconds; 0 while unknown (a live stream has no length).
  qint64 Position() const;
  qint64 Length() const;
  // The stream played to its end.
  bool Ended() const;
  // The stream could not be opened or broke off.
  bool Failed() const;

 signals:
  void EndReached();

 private:
  QAudioOutput output_;
  QMediaPlayer player_;
  bool playing_ = false;
};

}  // namespace vantor::radio
