#include "LanSession.h"

#include "Bidding.h"
#include "Hand.h"
#include "HandFlow.h"
#include "RoleSeat.h"

namespace vantor {
LanSession::LanSession(Table& table, TableEffects& windowEffects, LanEvents& events)
    : table_(table), events_(events), effects_(windowEffects, *this) {}

void LanSession::WaitTick() {
  if (!noGame_ || wait_.Status == WaitStatus::NoAccessibleGames) return;
  wait_.Status = WaitStatus::NoAccessibleGames;
  events_.WaitChanged();
}

std::optional<std::string> LanSession::WireAction(const GameAction& announced) const {
  // Only the server begins a hand and collects a trick.
  const bool move = announced.Kind == ActionKind::Bid || announced.Kind == ActionKind::Card;
  if (!move && OwnRole() != ServerRole) return std::nullopt;
  return ActionMessage(announced, OwnRole());
}

bool LanSession::PersonAtSeat(SeatIndex seat) const {
  const int role = SeatRole(OwnRole(), seat);
  return role == ServerRole || role - 2 <= table_.Seating.LastClientSlot;
}

int LanSession::SenderOfSeat(SeatIndex seat) const {
  return PersonAtSeat(seat) ? SeatRole(OwnRole(), seat) : ServerRole;
}

bool LanSession::MoveAllowed(const PeerAction& action) {
  TableState& state = table_.State;
  if (!state.GameRunning || state.HandStartState != HandBegun) return false;
  if (action.Kind == ActionKind::Bid) {
    if (!IsBidding(state.Phase)) return false;
    const SeatIndex seat = BiddingSeat(state.Phase);
    return action.Sender == SenderOfSeat(seat) &&
           PeerBidAllowed(state, seat, action.Value, PersonAtSeat(seat));
  }
  if (action.Kind != ActionKind::Card) return false;
  // A card can overtake this table's own tick that turns complete bids into play.
  if (state.Phase == Phase::BidsComplete) TableTick(table_, effects_);
  const SeatIndex seat = PlayingSeat(state.Phase);
  if (seat == 0) return false;
  // Every table holds every hand, so each one can hold a peer to the rules of play.
  return action.Sender == SenderOfSeat(seat) && action.Value <= state.CardsLeft[seat] &&
         IllegalCard(state, seat, action.Value) == Illegal::None;
}

void LanSession::ApplyMove(const PeerAction& action) {
  if (action.Kind == ActionKind::Bid) {
    PeerBid(table_, effects_, action.Value);
  } else {
    PeerCard(table_, effects_, action.Value);
  }
}

void LanSession::ShowChatLine(int sender, std::string_view text) {
  chat_.ShowChatLine(sender, text);
  events_.ChatChanged();
}

void LanSession::ChatArrived(const ChatText& chat) {
  effects_.PlaySound(GameSound::ChatLine, false);
  ShowChatLine(chat.Sender, chat.Text);
}

void LanSession::PlaceNames(const RoleNames& names) {
  for (int role = 1; role <= LastRole; ++role) {
    table_.Seating.SeatNames[RoleSeat(OwnRole(), role)] = WireToDisplay(names[role]);
  }
}

std::vector<std::string> LanSession::PeopleNames() const {
  std::vector<std::string> names;
  for (int role = 1; role <= table_.Seating.LastClientSlot + 2; ++role) {
    names.push_back(table_.Seating.SeatNames[RoleSeat(OwnRole(), role)]);
  }
  return names;
}

void LanSession::InterruptLanGame() {
  chatEnabled_ = false;
  stage_ = HandshakeStage::Idle;
  TableState& state = table_.State;
  // The last trick may be collected and not yet scored; if it ended the game, nothing was
  // interrupted.
  if (state.GameRunning && state.Phase == Phase::HandPlayed) TableTick(table_, effects_);
  if (!state.GameRunning || state.GameOver) return;
  InterruptGame(table_, effects_);
  events_.GameInterrupted();
}

}  // namespace vantor
