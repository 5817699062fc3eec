#include "AddressLookup.h"

#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace vantor {
namespace {

constexpr int LookupTimeoutMs = 5000;

}  // namespace

QStringList InterfaceAddresses() {
  QStringList addresses;
  for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
    if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
      addresses << address.toString();
    }
  }
  return addresses;
}

void LookupExternalAddress(QNetworkAccessManager& network, const QUrl& service,
                           std::function<void(const QString&)> done) {
  QUrl url = service;
  QString path = url.path();
  while (path.endsWith('/')) path.chop(1);
  url.setPath(path + "/get_ip.php");
  QNetworkRequest request(url);
  request.setTransferTimeout(LookupTimeoutMs);
  QNetworkReply* reply = network.get(request);
  QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
    const bool ok = reply->error() == QNetworkReply::NoError;
    done(ok ? QString::fromUtf8(reply->readAll()) : QString());
    reply->deleteLater();
  });
}

}  // namespace vantor
