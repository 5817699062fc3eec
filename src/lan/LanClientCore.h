#pragma once

#include <string_view>

#include "LanSession.h"
#include "UnfinishedMessage.h"

namespace vantor {

// The client's one connection, to the server.
class ClientWire {
 public:
  virtual ~ClientWire() = default;
  virtual void Send(std::string_view bytes) = 0;
  virtual void Close() = 0;
};

// A client of a LAN game: it never shuffles and never talks to another
// client; it follows the server's deal, begin and trick collection and
// applies every relayed move through the game's routines.
class LanClientCore final : public LanSession {
 public:
  LanClientCore(Table& table, TableEffects& windowEffects, LanEvents& events, ClientWire& wire);

  // The login window's Ok as client, once connecting has started.
  void Open(std::string_view ownName);
  // The connection is established: the handshake goes out.
  void Connected();
  // Everything one read brought from the server.
  void Read(std::string_view bytes);
  // The connection failed or the server closed it.
  void ConnectionLost();
  void Cancel() override;
  void SendChat(std::string_view utf8Text) override;
  // The connection is being made or is up.
  bool IsOpen() const { return open_; }

 private:
  void AnnounceAction(const GameAction& announced) override;
  void CloseLan() override;

  void SeatAssigned(std::string_view bytes);
  void ClientsSeated(std::string_view bytes);
  void DealArrived(std::string_view bytes);
  bool ActionAllowed(const PeerAction& action);
  void ServerAction(std::string_view bytes);
  void ChatRead(std::string_view bytes);
  void Abort();

  ClientWire& wire_;
  UnfinishedMessage unfinished_;
  bool open_ = false;
  bool firstDeal_ = false;  // no deal yet in this game: it keeps the hand number
};

}  // namespace vantor
