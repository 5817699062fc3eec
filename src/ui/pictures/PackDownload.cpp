#include "PackDownload.h"

#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

#include "DownloadFiles.h"
#include "PackStructure.h"
#include "ProgramFolder.h"
#include "ResourcePack.h"

namespace vantor::pictures {
QString DownloadPackFile(int n) {
  if (n < 1 || n > DownloadablePackCount) return QString();
  const std::string_view file = DownloadFiles[n - 1];
  return QString::fromLatin1(file.data(), qsizetype(file.size()));
}

QUrl DownloadServer() { return ConfiguredAddress("Downloads/Server"); }

bool DownloadPack(int n, const QUrl& server, int timeoutMs) {
  const QString file = DownloadPackFile(n);
  if (file.isEmpty() || !server.isValid() || server.isRelative()) return false;
  QUrl address = server;
  QString path = address.path();
  if (path.endsWith('/')) path.chop(1);
  address.setPath(path + "/downloads/progr/cards/" + file);

  QNetworkAccessManager network;
  QNetworkReply* reply = network.get(QNetworkRequest(address));
  QEventLoop wait;
  QTimer timeout;
  timeout.setSingleShot(true);
  QObject::connect(&timeout, &QTimer::timeout, reply, &QNetworkReply::abort);
  QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
  timeout.start(timeoutMs);
  wait.exec();
  const bool ok = reply->error() == QNetworkReply::NoError &&
                  reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
  const QByteArray body = ok ? reply->readAll() : QByteArray();
  reply->deleteLater();
  if (!ok || body.isEmpty()) return false;
  // A resource pack cut short would crash the game that opens it: it never takes the old one's
  // place.
  const bool resourcePack = file.endsWith(".dll");
  if (resourcePack && !PackStructureSound(std::string_view(
                          body.constData(), static_cast<std::size_t>(body.size())))) {
    return false;
  }

  QDir parent(vantor::ProgramFolder());
  if (!parent.cdUp()) return false;
  QSaveFile target(parent.filePath(file));
  return target.open(QIODevice::WriteOnly) && target.write(body) == body.size() && target.commit();
}

bool DownloadPack(int n) { return DownloadPack(n, DownloadServer()); }

}  // namespace vantor::pictures
