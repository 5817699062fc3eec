#include "LocalServer.h"

#include <gtest/gtest.h>

#include <QTcpSocket>

LocalServer::LocalServer(QByteArray path, QByteArray body) {
  files_.insert(path, body);
  QObject::connect(&server_, &QTcpServer::newConnection, [this] {
    QTcpSocket* socket = server_.nextPendingConnection();
    QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Answer(socket); });
  });
  EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
}

void LocalServer::Add(const QByteArray& path, const QByteArray& body) { files_.insert(path, body); }

QUrl LocalServer::Address() const {
  return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()));
}

void LocalServer::Answer(QTcpSocket* socket) {
  const QByteArray request = socket->readAll();
  const QByteArray path = request.split(' ').value(1);
  requests_.append(path);
  const bool found = files_.contains(path);
  const QByteArray body = found ? files_.value(path) : QByteArray("missing");
  socket->write(QByteArray(found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                "Content-Length: " + QByteArray::number(body.size()) +
                "\r\nConnection: close\r\n\r\n" + body);
  socket->disconnectFromHost();
}
