#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "LanClientCore.h"
#include "LanServerCore.h"

namespace vantor::testing_support {

// A game action as the peer of that role sends it.
inline std::string ActionText(ActionKind kind, int value, int senderRole) {
  return ActionMessage({kind, value}, senderRole).value();
}

// Counts what the LAN layer told the window.
class CountingEvents : public LanEvents {
 public:
  int WaitChanges = 0;
  int Seats = 0;
  int ChatChanges = 0;
  int Interruptions = 0;

  void WaitChanged() override { ++WaitChanges; }
  void Seated() override { ++Seats; }
  void ChatChanged() override { ++ChatChanges; }
  void GameInterrupted() override { ++Interruptions; }
};

class FakeServerWire : public ServerWire {
 public:
  std::map<int, std::vector<std::string>> Sent;
  std::set<int> Dropped;
  bool Stopped = false;

  void Send(int peer, std::string_view bytes) override { Sent[peer].emplace_back(bytes); }
  void Drop(int peer) override { Dropped.insert(peer); }
  void StopListening() override { Stopped = true; }
};

class FakeClientWire : public ClientWire {
 public:
  std::vector<std::string> Sent;
  bool Closed = false;

  void Send(std::string_view bytes) override { Sent.emplace_back(bytes); }
  void Close() override { Closed = true; }
};

}  // namespace vantor::testing_support
