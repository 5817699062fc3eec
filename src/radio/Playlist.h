#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <vector>

namespace vantor::radio {

// One track of the online music player.
struct Track {
  QString Prefix;  // shown before the name, usually the band
  QString Name;
  QUrl Address;

  bool operator==(const Track&) const = default;
};

inline constexpr int PlaylistLimit = 1000;

// The tracks of the playlist document (UTF-8, one file name a line,
// "band~title.mp3"), at most PlaylistLimit: the prefix is the text before the
// first "~", the name the rest up to ".mp3", both with blanks for "_"; the
// address is the server's "/musik/" folder and the line as it stands.
std::vector<Track> ReadPlaylist(const QByteArray& document, const QUrl& server);

}  // namespace vantor::radio
