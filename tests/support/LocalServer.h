#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A small HTTP server on 127.0.0.1 that lives as long as the test: the files
// at their paths, 404 for any other.
class LocalServer {
 public:
  LocalServer(QByteArray path, QByteArray body);
  // Serves one more file.
  void Add(const QByteArray& path, const QByteArray& body);
  QUrl Address() const;
  const QList<QByteArray>& Requests() const { return requests_; }

 private:
  void Answer(QTcpSocket* socket);

  QTcpServer server_;
  QMap<QByteArray, QByteArray> files_;
  QList<QByteArray> requests_;
};
