#pragma once

#include <QString>
#include <QUrl>

#include "DownloadFiles.h"

namespace vantor::pictures {

inline constexpr int DownloadablePackCount = int(DownloadFiles.size());
// Pack file of download number 1..9; "" for any other number.
QString DownloadPackFile(int n);

// The download server from the configuration file "vantor.conf" in the
// program's folder (key Downloads/Server); empty when none is configured.
QUrl DownloadServer();

// Fetches pack n with an HTTP GET of server + "/downloads/progr/cards/" + file
// and stores it in the parent of the program's folder. The file appears only
// when the whole pack has arrived and, for a resource pack (".dll"), passes
// the structure check, so a broken download never counts as an installed
// pack. The caller plays the success or failure sound.
bool DownloadPack(int n, const QUrl& server, int timeoutMs = 120000);
bool DownloadPack(int n);

}  // namespace vantor::pictures
