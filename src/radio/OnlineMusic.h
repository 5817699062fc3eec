#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <random>
#include <vector>

#include "AudioStreams.h"
#include "Playlist.h"

namespace vantor::radio {

// The online music player: tracks from the service's playlist, one stream,
// three buttons (play/pause, next, volume) that the window shows while
// Offered().
class OnlineMusic final : public QObject {
  Q_OBJECT

 public:
  explicit OnlineMusic(QObject* parent = nullptr);

  // Fetches the playlist in the background. With more than four tracks the
  // player is offered, tuned to a random track at volume 50 and not playing;
  // otherwise, or when the service cannot be reached, it stays away.
  void StartOnlineMusic(const QUrl& server);
  bool Fetching() const { return fetch_ != nullptr; }
  bool Offered() const { return tracks_.size() > MinimumTracks; }
  const std::vector<Track>& Tracks() const { return tracks_; }

  bool Playing() const { return playing_; }
  int Volume() const { return volume_; }
  const Track& Current() const { return tracks_.at(current_); }
  // The balloon hint of the play button: prefix, "  :  " and name.
  QString Hint() const;

  // The play/pause button.
  void PlayPause();
  // The next button, and the end of a track: another random track plays.
  void Next();
  // A click on the volume button at `x` (0 to 60): the right part turns it up
  // by five, the left part down, within 0 to 100.
  void VolumeClick(int x);
  // Stops the music (the radio has begun).
  void Stop();
  AudioStreams& Stream() { return stream_; }

 signals:
  // Offered, playing, track or volume changed.
  void Changed();
  // The player has begun to play: other music should stop.
  void Started();

 private:
  static constexpr std::size_t MinimumTracks = 4;

  void PlaylistArrived(QNetworkReply* reply, const QUrl& server);
  void Tune(std::size_t track);
  std::size_t RandomTrack();
  void CheckTrackEnd();

  std::vector<Track> tracks_;
  std::size_t current_ = 0;
  bool playing_ = false;
  int volume_ = 50;
  AudioStreams stream_;
  QTimer trackEnd_;
  QNetworkAccessManager network_;
  QPointer<QNetworkReply> fetch_;
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace vantor::radio
