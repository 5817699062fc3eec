#pragma once

#include <QObject>
#include <QThread>
#include <QUrl>
#include <atomic>

namespace vantor::radio {

class StreamWorker;

// What the stream's thread reports back: the stream it is about, and that
// stream's progress.
struct StreamReport {
  std::atomic<int> Generation{0};
  std::atomic<qint64> Position{0}, Length{0};
  std::atomic<bool> Ended{false}, Failed{false};
};

// One stream from an address: the radio and the music player each own one.
// The player lives on a thread of its own: taking down a stream that failed
// can hold GStreamer for a second, and the game must never wait for that. A
// stream that cannot be opened, or dies while it plays, is silence: nothing
// is reported and nothing waits for it.
class AudioStreams final : public QObject {
  Q_OBJECT

 public:
  explicit AudioStreams(QObject* parent = nullptr);
  ~AudioStreams() override;

  // Replaces the stream by one from the address, stopped. Only http and https
  // addresses are opened: a list from elsewhere must not play local files.
  void Create(const QUrl& address);
  // 0 to 100, applied at once whether the stream plays or not.
  void SetVolume(int percent);
  void Play();
  void Stop();
  // At the program's end: the stream stops and its thread ends before the
  // program lets the sound device go. Nothing plays afterwards.
  void Close();
  // Asked to play and not stopped since.
  bool Playing() const { return playing_; }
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
  bool Current() const { return report_.Generation == generation_; }
  // Runs `call` with the worker on the stream's thread, unless closed.
  template <class Call>
  void Post(Call call);

  QThread thread_;
  StreamWorker* worker_;
  StreamReport report_;
  int generation_ = 0;
  bool web_ = false;
  bool playing_ = false;
  bool closed_ = false;
};

}  // namespace vantor::radio
