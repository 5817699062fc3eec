#include "ServiceRequest.h"

#include <QEventLoop>
#include <QHttpMultiPart>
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

// `done` gets the reply once, also after the time-out: the body as it came
// (`asText`: from code page 1251 to UTF-8), nothing on any failure.
void Finish(QNetworkReply* reply, bool asText, std::function<void(const Reply&)> done) {
  auto* timeout = new QTimer(reply);
  timeout->setSingleShot(true);
  timeout->setTimerType(Qt::PreciseTimer);  // a coarse timer may fire 5% early
  QObject::connect(timeout, &QTimer::timeout, reply, &QNetworkReply::abort);
  timeout->start(ReplyTimeoutMs);
  QObject::connect(reply, &QNetworkReply::finished, reply, [reply, asText, done = std::move(done)] {
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    Reply result;
    if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
      const std::string body = reply->readAll().toStdString();
      result = asText ? Cp1251ToUtf8(body) : body;
    }
    reply->deleteLater();
    done(result);
  });
}

QNetworkRequest ToService(const QString& address) {
  QNetworkRequest request{QUrl(address)};
  request.setHeader(QNetworkRequest::UserAgentHeader, UserAgent);
  return request;
}

void Post(const ServiceRequest& request, std::function<void(const Reply&)> done) {
  QNetworkRequest post = ToService(request.Endpoint);
  post.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  const std::string body = EncodeBody(request.Wire);
  Finish(Network().post(post, QByteArray(body.data(), qsizetype(body.size()))), true,
         std::move(done));
}

Reply Await(const std::function<void(std::function<void(const Reply&)>)>& start) {
  QEventLoop wait;
  Reply result;
  bool finished = false;
  start([&](const Reply& reply) {
    result = reply;
    finished = true;
    wait.quit();
  });
  if (!finished) wait.exec(QEventLoop::ExcludeUserInputEvents);
  return result;
}

}  // namespace

Reply Exchange(const ServiceRequest& request) {
  return Await([&](auto done) { Post(request, std::move(done)); });
}

Reply Download(const QString& address) {
  return Await([&](auto done) { DownloadInBackground(address, std::move(done)); });
}

void DownloadInBackground(const QString& address, std::function<void(const Reply&)> done) {
  Finish(Network().get(ToService(address)), false, std::move(done));
}

Reply PostParts(const QString& endpoint, const std::vector<FilePart>& parts) {
  return Await([&](auto done) {
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const FilePart& part : parts) {
      QHttpPart field;
      field.setHeader(QNetworkRequest::ContentDispositionHeader,
                      QString("form-data; name=\"%1\"").arg(QString::fromStdString(part.Name)));
      field.setBody(QByteArray::fromStdString(part.Bytes));
      multipart->append(field);
    }
    QNetworkReply* reply = Network().post(ToService(endpoint), multipart);
    multipart->setParent(reply);
    Finish(reply, true, std::move(done));
  });
}

void ExchangeInBackground(const ServiceRequest& request, std::function<void(const Reply&)> done) {
  Post(request, std::move(done));
}

}  // namespace vantor::online
