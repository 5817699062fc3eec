#include "ConfigFetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "ServiceEndpoints.h"

namespace vantor::online {
namespace {

// Nobody waits for the text, but a silent service must not hold a socket for
// the whole run.
constexpr int ConfigTimeoutMs = 10000;

}  // namespace

void FetchServiceConfig(std::function<void(const ServiceConfig&)> arrived) {
  auto* network = new QNetworkAccessManager;
  QNetworkReply* reply = network->get(QNetworkRequest(QUrl(CurrentOnline().Endpoints.Config)));
  auto* timeout = new QTimer(reply);
  timeout->setSingleShot(true);
  QObject::connect(timeout, &QTimer::timeout, reply, &QNetworkReply::abort);
  timeout->start(ConfigTimeoutMs);
  QObject::connect(
      reply, &QNetworkReply::finished, network, [network, reply, arrived = std::move(arrived)] {
        if (reply->error() == QNetworkReply::NoError)
          arrived(ReadServiceConfig(QString::fromUtf8(reply->readAll()).toStdString()));
        network->deleteLater();
      });
}

}  // namespace vantor::online
