#include "ServiceRequest.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "Cp1251.h"

namespace vantor::online {
namespace {

QNetworkAccessManager& Network() {
  static QNetworkAccessManager network;
  return network;
}

// Posts the request; `done` gets the reply once, also after the time-out.
void Post(const ServiceRequest& request, std::function<void(const Reply&)> done) {
  QNetworkRequest post{QUrl(request.Endpoint)};
  post.setHeader(QNetworkRequest::UserAgentHeader, UserAgent);
  post.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  const std::string body = EncodeBody(request.Wire);
  QNetworkReply* reply = Network().post(post, QByteArray(body.data(), qsizetype(body.size())));
  auto* timeout = new QTimer(reply);
  timeout->setSingleShot(true);
  timeout->setTimerType(Qt::PreciseTimer);  // a coarse timer may fire 5% early
  QObject::connect(timeout, &QTimer::timeout, reply, &QNetworkReply::abort);
  timeout->start(ReplyTimeoutMs);
  QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    Reply result;
    if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300)
      result = Cp1251ToUtf8(reply->readAll().toStdString());
    reply->deleteLater();
    done(result);
  });
}

}  // namespace

Reply Exchange(const ServiceRequest& request) {
  QEventLoop wait;
  Reply result;
  bool finished = false;
  Post(request, [&](const Reply& reply) {
    result = reply;
    finished = true;
    wait.quit();
  });
  if (!finished) wait.exec(QEventLoop::ExcludeUserInputEvents);
  return result;
}

void ExchangeInBackground(const ServiceRequest& request, std::function<void(const Reply&)> done) {
  Post(request, std::move(done));
}

}  // namespace vantor::online
