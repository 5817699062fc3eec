#pragma once

#include <QDateTime>
#include <QString>

namespace vantor {

// A record file is written to "<name>.XXXXXX" beside it and renamed into
// place; a copy of the game killed during the write leaves that file behind.
// At start-up the leftovers of the settings, club and history files go, once
// they are older than any write takes, so a write in progress in another
// copy sharing the folder is never touched.
void RemoveTemporaryLeftovers(const QString& programFolder,
                              const QDateTime& now = QDateTime::currentDateTime());

}  // namespace vantor
