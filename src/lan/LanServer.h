#pragma once

#include <QHostAddress>
#include <QTcpServer>
#include <map>
#include <string_view>

#include "LanServerCore.h"

class QTcpSocket;

namespace vantor {

// The server's TCP side on the window thread's event loop: it listens,
// accepts, and hands every read and every closed connection to the session.
class LanServer final : private ServerWire {
 public:
  LanServer(Table& table, TableEffects& windowEffects, LanEvents& events);
  ~LanServer() override;
  LanServer(const LanServer&) = delete;
  LanServer& operator=(const LanServer&) = delete;

  // The login window's Ok as server. False when nothing can listen on the port.
  bool Listen(quint16 port, std::string_view ownName,
              const QHostAddress& address = QHostAddress::Any);
  quint16 Port() const { return server_.serverPort(); }
  LanServerCore& Session() { return session_; }

 private:
  void Accept();
  void Send(int peer, std::string_view bytes) override;
  void Drop(int peer) override;
  void StopListening() override;
  // Removes the connection from the session's reach and closes it once its data has gone out.
  void Release(int peer);

  QTcpServer server_;
  std::map<int, QTcpSocket*> peers_;
  int nextPeer_ = 0;
  LanServerCore session_;
};

}  // namespace vantor
