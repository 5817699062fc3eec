#include "LanClient.h"

namespace vantor {

LanClient::LanClient(Table& table, TableEffects& windowEffects, LanEvents& events)
    : session_(table, windowEffects, events, *this) {
  QObject::connect(&socket_, &QTcpSocket::connected, &socket_, [this] {
    socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    session_.Connected();
  });
  QObject::connect(&socket_, &QTcpSocket::readyRead, &socket_, [this] {
    const QByteArray bytes = socket_.readAll();
    session_.Read(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  });
  // Errors are the session's to report; the session ignores a second report of one loss.
  QObject::connect(&socket_, &QTcpSocket::disconnected, &socket_,
                   [this] { session_.ConnectionLost(); });
  QObject::connect(&socket_, &QTcpSocket::errorOccurred, &socket_,
                   [this] { session_.ConnectionLost(); });
}

LanClient::~LanClient() {
  // The session goes first; a closing socket must not report to it any more.
  socket_.disconnect();
  socket_.abort();
}

void LanClient::Connect(const QString& address, quint16 port, std::string_view ownName) {
  session_.Cancel();
  socket_.abort();
  session_.Open(ownName);
  socket_.connectToHost(address, port);
}

void LanClient::Send(std::string_view bytes) {
  socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
  socket_.flush();
}

void LanClient::Close() {
  if (socket_.state() == QAbstractSocket::ConnectedState) {
    socket_.disconnectFromHost();
  } else {
    socket_.abort();
  }
}

}  // namespace vantor
