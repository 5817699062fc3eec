#pragma once

#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A one-file HTTP server on 127.0.0.1 that lives as long as the test: the
// file at its path, 404 for any other.
class LocalServer {
 public:
  LocalServer(QByteArray path, QByteArray body);
  QUrl Address() const;
  const QList<QByteArray>& Requests() const { return requests_; }

 private:
  void Answer(QTcpSocket* socket);

  QTcpServer server_;
  QByteArray path_, body_;
  QList<QByteArray> requests_;
};
