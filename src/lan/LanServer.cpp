#include "LanServer.h"

#include <QTcpSocket>

namespace vantor {
namespace {

// Closes gracefully: what was written still goes out before the connection ends.
void CloseWhenSent(QTcpSocket* socket) {
  socket->disconnect();
  if (socket->state() == QAbstractSocket::UnconnectedState) {
    socket->deleteLater();
    return;
  }
  QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  socket->disconnectFromHost();
}

}  // namespace

LanServer::LanServer(Table& table, TableEffects& windowEffects, LanEvents& events)
    : session_(table, windowEffects, events, *this) {
  QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { Accept(); });
}

LanServer::~LanServer() { StopListening(); }

bool LanServer::Listen(quint16 port, std::string_view ownName, const QHostAddress& address) {
  StopListening();
  if (!server_.listen(address, port)) return false;
  session_.Open(ownName);
  return true;
}

void LanServer::Accept() {
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    const int peer = nextPeer_++;
    peers_[peer] = socket;
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, peer, socket] {
      const QByteArray bytes = socket->readAll();
      session_.Read(peer,
                    std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, peer] {
      Release(peer);
      session_.PeerClosed(peer);
    });
  }
}

void LanServer::Send(int peer, std::string_view bytes) {
  const auto found = peers_.find(peer);
  if (found == peers_.end()) return;
  found->second->write(bytes.data(), static_cast<qint64>(bytes.size()));
  found->second->flush();
}

void LanServer::Drop(int peer) { Release(peer); }

void LanServer::StopListening() {
  server_.close();
  while (!peers_.empty()) Release(peers_.begin()->first);
}

void LanServer::Release(int peer) {
  const auto found = peers_.find(peer);
  if (found == peers_.end()) return;
  QTcpSocket* socket = found->second;
  peers_.erase(found);
  CloseWhenSent(socket);
}

}  // namespace vantor
