#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include "PackDownload.h"
#include "PackFolder.h"
#include "ResourcePack.h"

namespace vantor::pictures {
namespace {

// A one-file HTTP server on 127.0.0.1 that lives as long as the test.
class LocalServer {
 public:
  LocalServer(QByteArray path, QByteArray body) : path_(std::move(path)), body_(std::move(body)) {
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      QTcpSocket* socket = server_.nextPendingConnection();
      QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Answer(socket); });
    });
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
  }
  QUrl Address() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort())); }
  const QList<QByteArray>& Requests() const { return requests_; }

 private:
  void Answer(QTcpSocket* socket) {
    const QByteArray request = socket->readAll();
    const QByteArray path = request.split(' ').value(1);
    requests_.append(path);
    const bool found = path == path_;
    const QByteArray body = found ? body_ : QByteArray("missing");
    socket->write(QByteArray(found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                  "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
  }

  QTcpServer server_;
  QByteArray path_, body_;
  QList<QByteArray> requests_;
};

TEST(DownloadPackFiles, AreNumberedOneToNine) {
  EXPECT_EQ(DownloadPackFile(1), "QelCards06A.dll");
  EXPECT_EQ(DownloadPackFile(3), "QelBackG03.dll");
  EXPECT_EQ(DownloadPackFile(5), "QelRadio.rad");
  EXPECT_EQ(DownloadPackFile(7), "QelCVoice3.dll");
  EXPECT_EQ(DownloadPackFile(9), "QelCGraph1.dll");
  EXPECT_EQ(DownloadPackFile(0), "");
  EXPECT_EQ(DownloadPackFile(10), "");
}

TEST(DownloadPack, StoresThePackBesideTheProgramFolder) {
  PackFolder folder;
  const QByteArray pack(70000, 'v');
  LocalServer server("/downloads/progr/cards/QelCVoice3.dll", pack);
  EXPECT_FALSE(PackAvailable("QelCVoice3.dll"));
  EXPECT_TRUE(DownloadPack(7, server.Address(), 10000));
  EXPECT_EQ(server.Requests(), QList<QByteArray>{"/downloads/progr/cards/QelCVoice3.dll"});
  QFile stored(QDir(folder.Parent()).filePath("QelCVoice3.dll"));
  ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
  EXPECT_EQ(stored.readAll(), pack);
  EXPECT_TRUE(PackAvailable("QelCVoice3.dll"));
}

TEST(DownloadPack, ServerAddressComesFromTheConfigurationFile) {
  PackFolder folder;
  LocalServer server("/files/downloads/progr/cards/QelCGraph1.dll", "graphics");
  QFile config(QDir(folder.Program()).filePath("vantor.conf"));
  ASSERT_TRUE(config.open(QIODevice::WriteOnly));
  config.write("[Downloads]\nServer=" + server.Address().toString().toUtf8() + "/files/\n");
  config.close();
  EXPECT_TRUE(DownloadPack(9));
  EXPECT_TRUE(PackAvailable("QelCGraph1.dll"));
}

TEST(DownloadPack, FailureLeavesNoFile) {
  PackFolder folder;
  LocalServer server("/downloads/progr/cards/QelCards06A.dll", "cards");
  EXPECT_FALSE(DownloadPack(2, server.Address(), 10000));  // the server has no QelCards06B.dll
  EXPECT_FALSE(PackAvailable("QelCards06B.dll"));
  EXPECT_FALSE(DownloadPack(1, QUrl(), 10000));  // nothing configured
  EXPECT_FALSE(DownloadPack(10, server.Address(), 10000));
  EXPECT_FALSE(PackAvailable("QelCards06A.dll"));
}

}  // namespace
}  // namespace vantor::pictures
