#pragma once

#include <array>
#include <map>
#include <string_view>

#include "LanSession.h"
#include "UnfinishedMessage.h"

namespace vantor {

// The server's connections, as the server session sees them. A peer is any
// accepted connection, named by a number the transport chooses.
class ServerWire {
 public:
  virtual ~ServerWire() = default;
  virtual void Send(int peer, std::string_view bytes) = 0;
  // Closes one connection once what was sent to it has gone out.
  virtual void Drop(int peer) = 0;
  // Stops listening and closes every connection once what was sent has gone out.
  virtual void StopListening() = 0;
};

// The server of a LAN game: seats up to three clients, deals, plays the
// computer seats of a two-person game, relays every client's action to the
// other clients and never back to its sender.
class LanServerCore final : public LanSession {
 public:
  static constexpr int MostClients = 3;

  LanServerCore(Table& table, TableEffects& windowEffects, LanEvents& events, ServerWire& wire);

  // The login window's Ok as server, once listening has started.
  void Open(std::string_view ownName);
  // Everything one read brought from a peer.
  void Read(int peer, std::string_view bytes);
  // A peer's connection closed, whether it was seated or not.
  void PeerClosed(int peer);

  // A game starts with one client (two people) or three (four people), never two.
  bool CanStart() const;
  // The wait window's Ok: the first deal goes out.
  void StartGame();
  void Cancel() override;
  void SendChat(std::string_view utf8Text) override;

  // Handshakes that came when no seat was free or the game had begun; their connections were
  // closed.
  int RefusedClients() const { return refused_; }

 private:
  void AnnounceAction(const GameAction& announced) override;
  void SendDeal() override;
  void CloseLan() override;

  // Closing a connection or all of them also forgets what they left unfinished.
  void Drop(int peer);
  void StopListening();
  // Connection index 0..2 of a seated peer (its role is index + 2), -1 for others.
  int ConnectionOf(int peer) const;
  // Sends to every seated client but the one whose role is `origin`.
  void LanBroadcast(int origin, std::string_view bytes);
  RoleNames WireNames() const;
  void Seat(int peer, std::string_view bytes);
  void RelayChat(int peer, std::string_view bytes);
  void ClientAction(int peer, std::string_view bytes);
  void UpdateWait();
  void LoseClientDuringWait(int connection);

  ServerWire& wire_;
  std::array<int, MostClients> seated_{-1, -1, -1};
  std::map<int, UnfinishedMessage> unfinished_;  // only peers whose last read ended mid-message
  int droppedPeer_ = -1;
  int refused_ = 0;
};

}  // namespace vantor
