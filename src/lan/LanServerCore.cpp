#include "LanServerCore.h"

#include "HandFlow.h"

namespace vantor {
namespace {

// Where each newly seated client sits at the server, by its connection index.
constexpr std::array<SeatIndex, LanServerCore::MostClients> SeatOfConnection = {2, 1, 3};

}  // namespace

LanServerCore::LanServerCore(Table& table, TableEffects& windowEffects, LanEvents& events,
                             ServerWire& wire)
    : LanSession(table, windowEffects, events), wire_(wire) {}

void LanServerCore::Open(std::string_view ownName) {
  TableSeating& seating = table_.Seating;
  seating.LanMode = true;
  seating.LanRole = ServerRole;
  seating.LastClientSlot = -1;
  ownWireName_ = WireName(ownName);
  for (SeatIndex seat = 1; seat < SeatCount; ++seat)
    seating.SeatNames[seat] = std::string(ComputerSeatName);
  seating.SeatNames[4] = WireToDisplay(ownWireName_);
  seated_.fill(-1);
  stage_ = HandshakeStage::Waiting;
  noGame_ = false;
  chatEnabled_ = false;
  wait_ = {WaitStatus::ExpectingPlayers, 1, false, true};
  events_.WaitChanged();
}

void LanServerCore::Read(int peer, std::string_view bytes) {
  droppedPeer_ = -1;
  UnfinishedMessage& unfinished = unfinished_[peer];
  const std::string joined = unfinished.Joined(bytes);
  const std::vector<WirePiece> pieces = unfinished.Split(joined);
  if (unfinished.Empty()) unfinished_.erase(peer);
  for (const WirePiece& piece : pieces) {
    if (droppedPeer_ == peer) return;
    switch (piece.Kind) {
      case WireKind::Chat: RelayChat(peer, piece.Bytes); break;
      case WireKind::Abort:  // only servers send it
        break;
      case WireKind::Handshake: Seat(peer, piece.Bytes); break;
      case WireKind::Action: ClientAction(peer, piece.Bytes); break;
      default: Ignore();
    }
  }
  events_.TableChanged();
}

void LanServerCore::PeerClosed(int peer) {
  unfinished_.erase(peer);
  const int connection = ConnectionOf(peer);
  if (connection < 0) return;
  chatEnabled_ = false;
  if (table_.State.GameRunning && !table_.State.GameOver) {
    // Tell the others at once rather than let them wait for their connections to close.
    LanBroadcast(connection + 2, AbortMessage);
    StopListening();
    seated_.fill(-1);
    InterruptLanGame();
  } else if (stage_ == HandshakeStage::Waiting) {
    LoseClientDuringWait(connection);
  } else {
    seated_[static_cast<std::size_t>(connection)] = -1;
  }
}

bool LanServerCore::CanStart() const {
  const int slot = table_.Seating.LastClientSlot;
  return stage_ == HandshakeStage::Waiting && (slot == 0 || slot == MostClients - 1);
}

void LanServerCore::StartGame() {
  if (!CanStart()) return;
  chatEnabled_ = true;
  NewHand(table_, Effects(), false);
}

void LanServerCore::Cancel() {
  StopListening();
  seated_.fill(-1);
  stage_ = HandshakeStage::Idle;
}

void LanServerCore::SendChat(std::string_view utf8Text) {
  if (!chatEnabled_ || utf8Text.empty()) return;
  const std::string message = ChatMessage(ServerRole, utf8Text);
  LanBroadcast(ServerRole, message);
  ShowChatLine(ServerRole, WireToDisplay(message.substr(2)));
}

void LanServerCore::AnnounceAction(const GameAction& announced) {
  if (const auto message = WireAction(announced)) LanBroadcast(ServerRole, *message);
}

void LanServerCore::SendDeal() {
  LanBroadcast(ServerRole, DealMessage(table_.State));
  stage_ = HandshakeStage::Dealt;
}

void LanServerCore::CloseLan() {
  StopListening();
  seated_.fill(-1);
  stage_ = HandshakeStage::Idle;
  chatEnabled_ = false;
}

void LanServerCore::Drop(int peer) {
  unfinished_.erase(peer);
  wire_.Drop(peer);
}

void LanServerCore::StopListening() {
  unfinished_.clear();
  wire_.StopListening();
}

int LanServerCore::ConnectionOf(int peer) const {
  for (int i = 0; i <= table_.Seating.LastClientSlot && i < MostClients; ++i) {
    if (seated_[static_cast<std::size_t>(i)] == peer) return i;
  }
  return -1;
}

void LanServerCore::LanBroadcast(int origin, std::string_view bytes) {
  for (int i = 0; i <= table_.Seating.LastClientSlot && i < MostClients; ++i) {
    const int peer = seated_[static_cast<std::size_t>(i)];
    if (i != origin - 2 && peer >= 0) wire_.Send(peer, bytes);
  }
}

RoleNames LanServerCore::WireNames() const {
  // Roles 1..4 sit at the server's seats 4, 2, 1, 3.
  const OneBased<std::string, SeatCount>& seats = table_.Seating.SeatNames;
  RoleNames names;
  names[1] = WireName(seats[4]);
  names[2] = WireName(seats[2]);
  names[3] = WireName(seats[1]);
  names[4] = WireName(seats[3]);
  return names;
}

void LanServerCore::Seat(int peer, std::string_view bytes) {
  const std::optional<std::string> name = ParseHandshake(bytes);
  if (!name || ConnectionOf(peer) >= 0) {
    Ignore();  // another game's handshake stays connected, unseated
    return;
  }
  TableSeating& seating = table_.Seating;
  if (stage_ != HandshakeStage::Waiting || seating.LastClientSlot >= MostClients - 1) {
    ++refused_;
    droppedPeer_ = peer;
    Drop(peer);
    return;
  }
  const int connection = ++seating.LastClientSlot;
  seated_[static_cast<std::size_t>(connection)] = peer;
  seating.SeatNames[SeatOfConnection[static_cast<std::size_t>(connection)]] = WireToDisplay(*name);
  seating.SeatNames[4] = WireToDisplay(ownWireName_);
  const RoleNames names = WireNames();
  const int role = connection + 2;
  wire_.Send(peer, SeatAssignmentMessage(role, names));
  for (int earlier = connection - 1; earlier >= 0; --earlier) {
    wire_.Send(seated_[static_cast<std::size_t>(earlier)], ClientsSeatedMessage(role, names));
  }
  UpdateWait();
}

void LanServerCore::RelayChat(int peer, std::string_view bytes) {
  const int connection = ConnectionOf(peer);
  const std::optional<ChatText> chat = ParseChat(bytes);
  if (connection < 0 || !chat || chat->Sender != connection + 2) {
    Ignore();
    return;
  }
  LanBroadcast(chat->Sender, bytes);
  ChatArrived(*chat);
}

void LanServerCore::ClientAction(int peer, std::string_view bytes) {
  const int connection = ConnectionOf(peer);
  const std::optional<PeerAction> action = ParseAction(bytes);
  // Only the server begins a hand and collects a trick, so MoveAllowed refuses those.
  if (connection < 0 || !action || action->Sender != connection + 2 || !MoveAllowed(*action)) {
    Ignore();
    return;
  }
  // Relayed before it is applied: applying may wait before "Ok" is offered.
  LanBroadcast(action->Sender, bytes);
  ApplyMove(*action);
}

void LanServerCore::UpdateWait() {
  const int clients = table_.Seating.LastClientSlot + 1;
  wait_.PlayersConnected = 1 + clients;
  wait_.OkEnabled = clients == 1 || clients == MostClients;
  wait_.CancelEnabled = !wait_.OkEnabled;
  events_.WaitChanged();
}

void LanServerCore::LoseClientDuringWait(int connection) {
  // The roles of the remaining clients no longer fit together; they start over.
  LanBroadcast(connection + 2, AbortMessage);
  for (int i = 0; i <= table_.Seating.LastClientSlot; ++i) {
    const int peer = seated_[static_cast<std::size_t>(i)];
    if (i != connection && peer >= 0) Drop(peer);
  }
  seated_.fill(-1);
  table_.Seating.LastClientSlot = -1;
  for (SeatIndex seat = 1; seat < SeatCount; ++seat)
    table_.Seating.SeatNames[seat] = std::string(ComputerSeatName);
  UpdateWait();
}

}  // namespace vantor
