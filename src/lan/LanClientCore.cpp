#include "LanClientCore.h"

#include "HandFlow.h"

namespace vantor {

LanClientCore::LanClientCore(Table& table, TableEffects& windowEffects, LanEvents& events,
                             ClientWire& wire)
    : LanSession(table, windowEffects, events), wire_(wire) {}

void LanClientCore::Open(std::string_view ownName) {
  TableSeating& seating = table_.Seating;
  seating.LanMode = true;
  seating.LanRole = 2;  // the final role comes with the seat assignment
  seating.LastClientSlot = -1;
  ownWireName_ = WireName(ownName);
  stage_ = HandshakeStage::Waiting;
  unfinished_ = {};
  open_ = true;
  firstDeal_ = true;
  noGame_ = true;  // until seated; the wait window says so after its first second
  chatEnabled_ = false;
  wait_ = {WaitStatus::ExpectingGame, 1, false, true};
  events_.WaitChanged();
}

void LanClientCore::Connected() {
  if (open_ && stage_ == HandshakeStage::Waiting) wire_.Send(HandshakeMessage(ownWireName_));
}

void LanClientCore::Read(std::string_view bytes) {
  const std::string joined = unfinished_.Joined(bytes);
  for (const WirePiece& piece : unfinished_.Split(joined)) {
    if (!open_) return;
    switch (piece.Kind) {
      case WireKind::Chat: ChatRead(piece.Bytes); break;
      case WireKind::Abort: Abort(); break;
      case WireKind::SeatAssignment: SeatAssigned(piece.Bytes); break;
      case WireKind::ClientsSeated: ClientsSeated(piece.Bytes); break;
      case WireKind::Deal: DealArrived(piece.Bytes); break;
      case WireKind::Action: ServerAction(piece.Bytes); break;
      default: Ignore();
    }
  }
  events_.TableChanged();
}

void LanClientCore::ConnectionLost() {
  if (!open_) return;
  open_ = false;
  noGame_ = true;
  wire_.Close();
  const bool waiting = stage_ == HandshakeStage::Waiting;
  InterruptLanGame();
  if (waiting) stage_ = HandshakeStage::Waiting;  // the wait window shows why until Cancel
}

void LanClientCore::Cancel() {
  open_ = false;
  wire_.Close();
  stage_ = HandshakeStage::Idle;
}

void LanClientCore::SendChat(std::string_view utf8Text) {
  if (!open_ || !chatEnabled_ || utf8Text.empty()) return;
  const std::string message = ChatMessage(OwnRole(), utf8Text);
  wire_.Send(message);
  ShowChatLine(OwnRole(), WireToDisplay(message.substr(2)));
}

void LanClientCore::AnnounceAction(const GameAction& announced) {
  const auto message = WireAction(announced);
  if (open_ && message) wire_.Send(*message);
}

void LanClientCore::CloseLan() {
  open_ = false;
  wire_.Close();
  stage_ = HandshakeStage::Idle;
  chatEnabled_ = false;
}

void LanClientCore::SeatAssigned(std::string_view bytes) {
  const std::optional<SeatMessage> seat = ParseSeatAssignment(bytes);
  if (!seat || stage_ != HandshakeStage::Waiting) {
    Ignore();
    return;
  }
  TableSeating& seating = table_.Seating;
  seating.LanRole = seat->Role;
  seating.LastClientSlot = seat->Role - 2;
  PlaceNames(seat->Names);
  stage_ = HandshakeStage::Seated;
  chatEnabled_ = true;
  events_.Seated();
  // The table opens now and waits, empty, for the server's first deal; a
  // deck left from an earlier game must not show as this one's hand.
  table_.State.Deck.fill(EmptyCard);
  table_.State.DeckRanks.fill(NoRank);
  NewHand(table_, Effects(), false);
}

void LanClientCore::ClientsSeated(std::string_view bytes) {
  const std::optional<SeatMessage> seated = ParseClientsSeated(bytes);
  // Only clients seated before the new one hear of it, and only before the first deal.
  if (!seated || stage_ != HandshakeStage::Seated || !firstDeal_ || OwnRole() >= seated->Role) {
    Ignore();
    return;
  }
  table_.Seating.LastClientSlot = seated->Role - 2;
  PlaceNames(seated->Names);
}

void LanClientCore::DealArrived(std::string_view bytes) {
  const auto deck = ParseDeal(bytes);
  TableState& state = table_.State;
  const bool handOver = state.Phase == Phase::HandPlayed || state.Phase == Phase::HandScored;
  if (!deck || stage_ != HandshakeStage::Seated || !state.GameRunning || state.GameOver ||
      !(firstDeal_ || handOver)) {
    Ignore();
    return;
  }
  // The deal can overtake this table's own tick that scores the last hand.
  if (state.Phase == Phase::HandPlayed) TableTick(table_, Effects());
  table_.MenuUp = false;
  state.KeepHandNo = firstDeal_;
  firstDeal_ = false;
  PeerDeckArrived(table_, Effects(), *deck);
}

bool LanClientCore::ActionAllowed(const PeerAction& action) {
  const TableState& state = table_.State;
  if (firstDeal_) return false;
  switch (action.Kind) {
    case ActionKind::Begin:
      return action.Sender == ServerRole && state.GameRunning && state.HandStartState == HandDealt;
    case ActionKind::TrickCollected:
      return action.Sender == ServerRole && state.GameRunning &&
             state.Phase == Phase::TrickComplete;
    default: return MoveAllowed(action);
  }
}

void LanClientCore::ServerAction(std::string_view bytes) {
  const std::optional<PeerAction> action = ParseAction(bytes);
  if (!action || !ActionAllowed(*action)) {
    Ignore();
  } else if (action->Kind == ActionKind::Begin) {
    PeerShow(table_, Effects());
  } else if (action->Kind == ActionKind::TrickCollected) {
    PeerSlit(table_, Effects());
  } else {
    ApplyMove(*action);
  }
}

void LanClientCore::ChatRead(std::string_view bytes) {
  const std::optional<ChatText> chat = ParseChat(bytes);
  if (!chat || chat->Sender == OwnRole()) {
    Ignore();
    return;
  }
  ChatArrived(*chat);
}

void LanClientCore::Abort() {
  open_ = false;
  noGame_ = true;
  wire_.Close();
  InterruptLanGame();
}

}  // namespace vantor
