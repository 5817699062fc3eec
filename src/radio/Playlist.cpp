#include "Playlist.h"

#include <QStringList>

namespace vantor::radio {

std::vector<Track> ReadPlaylist(const QByteArray& document, const QUrl& server) {
  std::vector<Track> tracks;
  for (QString line : QString::fromUtf8(document).split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    if (line.trimmed().isEmpty()) continue;
    if (int(tracks.size()) == PlaylistLimit) break;
    const qsizetype tilde = line.indexOf('~');
    QString prefix = tilde < 0 ? QString() : line.left(tilde);
    QString name = line.mid(tilde + 1);
    if (const qsizetype mp3 = name.indexOf(".mp3"); mp3 >= 0) name.truncate(mp3);
    QUrl address = server;
    QString folder = address.path();
    if (folder.endsWith('/')) folder.chop(1);
    address.setPath(folder + "/musik/" + line, QUrl::DecodedMode);
    tracks.push_back({prefix.replace('_', ' '), name.replace('_', ' '), address});
  }
  return tracks;
}

}  // namespace vantor::radio
