#pragma once

#include <QString>
#include <QTcpSocket>
#include <string_view>

#include "LanClientCore.h"

namespace vantor {

// The client's TCP side on the window thread's event loop: one connection
// to the server, whose reads, close and errors go to the session.
class LanClient final : private ClientWire {
 public:
  LanClient(Table& table, TableEffects& windowEffects, LanEvents& events);
  ~LanClient() override;
  LanClient(const LanClient&) = delete;
  LanClient& operator=(const LanClient&) = delete;

  // The login window's Ok as client: connecting starts and the wait opens.
  void Connect(const QString& address, quint16 port, std::string_view ownName);
  LanClientCore& Session() { return session_; }

 private:
  void Send(std::string_view bytes) override;
  void Close() override;

  QTcpSocket socket_;
  LanClientCore session_;
};

}  // namespace vantor
