#include "OnlineMusic.h"

namespace vantor::radio {
namespace {

constexpr int FetchTimeoutMs = 15000;
constexpr int TrackEndCheckMs = 500;
constexpr int VolumeStep = 5;
// The volume button: clicks right of this turn it up, left of the other down.
constexpr int VolumeUpFrom = 35, VolumeDownTo = 25;

}  // namespace

OnlineMusic::OnlineMusic(QObject* parent) : QObject(parent) {
  trackEnd_.setInterval(TrackEndCheckMs);
  connect(&trackEnd_, &QTimer::timeout, this, &OnlineMusic::CheckTrackEnd);
}

void OnlineMusic::StartOnlineMusic(const QUrl& server) {
  if (fetch_) fetch_->abort();
  if (!server.isValid() || server.isRelative()) return;
  QUrl address = server;
  QString path = address.path();
  if (path.endsWith('/')) path.chop(1);
  address.setPath(path + "/musik/_playlist.html");
  QNetworkRequest request(address);
  request.setTransferTimeout(FetchTimeoutMs);
  QNetworkReply* reply = network_.get(request);
  fetch_ = reply;
  connect(reply, &QNetworkReply::finished, this,
          [this, reply, server] { PlaylistArrived(reply, server); });
}

void OnlineMusic::PlaylistArrived(QNetworkReply* reply, const QUrl& server) {
  reply->deleteLater();
  if (reply != fetch_) return;
  fetch_ = nullptr;
  if (reply->error() != QNetworkReply::NoError ||
      reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) {
    return;
  }
  tracks_ = ReadPlaylist(reply->readAll(), server);
  if (Offered()) {
    Tune(RandomTrack());
    trackEnd_.start();
  }
  emit Changed();
}

QString OnlineMusic::Hint() const {
  return Offered() ? Current().Prefix + "  :  " + Current().Name : QString();
}

void OnlineMusic::Tune(std::size_t track) {
  current_ = track;
  stream_.Create(tracks_[track].Address);
  stream_.SetVolume(volume_);
}

// Any track but the one just heard, when there is another.
std::size_t OnlineMusic::RandomTrack() {
  std::uniform_int_distribution<std::size_t> pick(0, tracks_.size() - 2);
  const std::size_t track = pick(random_);
  return track >= current_ ? track + 1 : track;
}

void OnlineMusic::PlayPause() {
  if (!Offered()) return;
  playing_ = !playing_;
  if (playing_) {
    stream_.Play();
    emit Started();
  } else {
    stream_.Stop();
  }
  emit Changed();
}

void OnlineMusic::Next() {
  if (!Offered()) return;
  stream_.Stop();
  Tune(RandomTrack());
  stream_.Play();
  playing_ = true;
  emit Started();
  emit Changed();
}

void OnlineMusic::VolumeClick(int x) {
  if (x >= VolumeUpFrom) volume_ = std::min(100, volume_ + VolumeStep);
  if (x <= VolumeDownTo) volume_ = std::max(0, volume_ - VolumeStep);
  stream_.SetVolume(volume_);
  emit Changed();
}

void OnlineMusic::Stop() {
  if (!playing_) return;
  playing_ = false;
  stream_.Stop();
  emit Changed();
}

void OnlineMusic::CheckTrackEnd() {
  if (playing_ && stream_.Ended()) Next();
}

}  // namespace vantor::radio
