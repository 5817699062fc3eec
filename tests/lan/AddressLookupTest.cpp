#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTcpSocket>
#include <optional>

#include "AddressLookup.h"

namespace vantor {
namespace {

// A one-line HTTP server on 127.0.0.1 that answers every request alike and remembers the path asked
// for.
class TinyHttpServer {
 public:
  explicit TinyHttpServer(QByteArray response) : response_(std::move(response)) {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
      QTcpSocket* socket = server_.nextPendingConnection();
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
        const QByteArray request = socket->readAll();
        RequestLine = request.left(request.indexOf("\r\n"));
        socket->write(response_);
        socket->disconnectFromHost();
      });
    });
  }
  QUrl Url(const QString& path) const {
    return QUrl(QString("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
  }
  QByteArray RequestLine;

 private:
  QByteArray response_;
  QTcpServer server_;
};

std::optional<QString> Lookup(const QUrl& service) {
  QNetworkAccessManager network;
  std::optional<QString> answer;
  LookupExternalAddress(network, service, [&](const QString& text) { answer = text; });
  QElapsedTimer clock;
  clock.start();
  while (!answer && clock.elapsed() < 10000) QCoreApplication::processEvents();
  return answer;
}

TEST(AddressLookupTest, TheServiceTellsTheOutsideAddress) {
  TinyHttpServer service(
      "HTTP/1.1 200 OK\r\nContent-Length: 11\r\nConnection: close\r\n\r\n203.0.113.7");
  EXPECT_EQ(Lookup(service.Url("/qel/")), "203.0.113.7");
  EXPECT_EQ(service.RequestLine, "GET /qel/get_ip.php HTTP/1.1");
}

TEST(AddressLookupTest, AFailedRequestGivesAnEmptyBox) {
  TinyHttpServer missing(
      "HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\nConnection: close\r\n\r\nno!");
  EXPECT_EQ(Lookup(missing.Url("")), "");
  QTcpServer closed;
  closed.listen(QHostAddress::LocalHost);
  const quint16 port = closed.serverPort();
  closed.close();
  EXPECT_EQ(Lookup(QUrl(QString("http://127.0.0.1:%1").arg(port))), "");
}

TEST(AddressLookupTest, InterfaceAddressesLeaveTheLoopbackOut) {
  for (const QString& address : InterfaceAddresses()) {
    EXPECT_FALSE(QHostAddress(address).isLoopback()) << address.toStdString();
    EXPECT_EQ(QHostAddress(address).protocol(), QAbstractSocket::IPv4Protocol);
  }
}

}  // namespace
}  // namespace vantor
