// Feeds the server's and the client's read handlers with anything at all,
// mixed with the moves a real table makes, and checks after every step that
// the table is still a table: every card exactly once, slots compact, the
// phase one the game knows.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <set>
#include <string>

#include "Bidding.h"
#include "ChooseCard.h"
#include "Deck.h"
#include "Hand.h"
#include "HandFlow.h"
#include "LanClientCore.h"
#include "LanServerCore.h"
#include "RoleSeat.h"
#include "SelfPlay.h"
#include "TrickPlay.h"

namespace vantor {
namespace {

constexpr std::size_t LongestRead = 400;
// Moves the table makes in one go between two reads of anything at all, so
// that short inputs reach the play, the scoring and the next deal.
constexpr int MostMovesInARun = 80;

class QuietEffects : public TableEffects {
 public:
  std::uint32_t ShuffleSeed() override { return ++seed_; }

 private:
  std::uint32_t seed_ = 0;
};

class NullServerWire : public ServerWire {
 public:
  void Send(int, std::string_view) override {}
  void Drop(int) override {}
  void StopListening() override {}
};

class NullClientWire : public ClientWire {
 public:
  void Send(std::string_view) override {}
  void Close() override {}
};

std::string ActionText(ActionKind kind, int value, int senderRole) {
  return ActionMessage({kind, value}, senderRole).value();
}

void Require(bool condition) {
  if (!condition) std::abort();
}

bool KnownPhase(Phase phase) {
  switch (phase) {
    case Phase::NoHand:
    case Phase::BidsComplete:
    case Phase::TrickComplete:
    case Phase::HandPlayed:
    case Phase::HandScored: return true;
    default: return IsBidding(phase) || IsPlaying(phase);
  }
}

// Only cards the rules allow reach the table, so the seat in turn always has one to play.
bool SeatInPlayCanPlay(const TableState& state) {
  const SeatIndex seat = PlayingSeat(state.Phase);
  if (seat == 0) return true;
  for (int slot = 1; slot <= state.CardsLeft[seat]; ++slot) {
    if (IllegalCard(state, seat, slot) == Illegal::None) return true;
  }
  return state.CardsLeft[seat] == 0;
}

// The bid dialog holds a partnership to 13 tricks; nil beside nil is the computer's alone.
bool BidsWithinLimits(const TableState& state) {
  for (SeatIndex seat = 1; seat <= 2; ++seat) {
    const int bid = state.Bids[seat];
    const int partnerBid = state.Bids[Partner(seat)];
    if (bid != NotBid && partnerBid != NotBid && bid + partnerBid > CardsPerHand) return false;
  }
  return true;
}

void CheckTable(const Table& table) {
  const TableState& state = table.State;
  Require(KnownPhase(state.Phase));
  Require(SeatInPlayCanPlay(state));
  Require(BidsWithinLimits(state));
  Require(state.TrickPosition >= 1 && state.TrickPosition <= 5);
  Require(state.PlayedNext >= 1 && state.PlayedNext <= DeckSize + 1);
  Require(table.Seating.LastClientSlot >= -1 && table.Seating.LastClientSlot <= 2);
  std::set<std::pair<unsigned char, unsigned char>> cards;
  int count = 0;
  const auto add = [&](CardCode card) {
    if (card.IsEmpty()) return;
    Require(RankValueOf(card) != NoRank);
    Require(cards.insert({card.Rank, card.Suit}).second);
    ++count;
  };
  for (SeatIndex seat = 1; seat <= SeatCount; ++seat) {
    Require(state.CardsLeft[seat] <= CardsPerHand);
    Require(state.Bids[seat] == NotBid ||
            (state.Bids[seat] >= 0 && state.Bids[seat] <= CardsPerHand));
    for (int slot = 1; slot <= DeckSize; ++slot) {
      Require(state.Hands[seat][slot].IsEmpty() == (slot > state.CardsLeft[seat]));
      add(state.Hands[seat][slot]);
    }
  }
  for (int i = 1; i < state.PlayedNext; ++i) add(state.PlayedList[i]);
  for (int position = 1; position <= 4; ++position) add(state.TrickCards[position]);
  Require(count == 0 || count == DeckSize);
}

// What the person and the timer of this table do next.
void Step(Table& table, TableEffects& effects) {
  if (!table.State.GameRunning) return;
  if (!PersonStep(table, effects) && table.Controls.TimerEnabled) TableTick(table, effects);
}

// The seat in turn, if any, and the role whose instance sends its move.
struct Turn {
  SeatIndex Seat = 0;
  int Sender = 0;
};

Turn SeatInTurn(const Table& table) {
  const Phase phase = table.State.Phase;
  Turn turn;
  turn.Seat = IsBidding(phase) ? BiddingSeat(phase) : PlayingSeat(phase);
  if (turn.Seat == 0) return turn;
  const int role = SeatRole(table.Seating.LanRole, turn.Seat);
  turn.Sender = role == ServerRole || role - 2 <= table.Seating.LastClientSlot ? role : ServerRole;
  return turn;
}

// The move the seat in turn sends: a bid from the input, often beyond the bid
// dialog's limits; the computer's card, or any slot, often one the rules refuse.
std::string MoveOf(const Table& table, const Turn& turn, FuzzedDataProvider& input) {
  if (IsBidding(table.State.Phase))
    return ActionText(ActionKind::Bid, input.ConsumeIntegralInRange(0, CardsPerHand), turn.Sender);
  const int slot = input.ConsumeBool() ? ChooseCard(table.State, turn.Seat).Slot
                                       : input.ConsumeIntegralInRange(1, CardsPerHand);
  return ActionText(ActionKind::Card, slot, turn.Sender);
}

RoleNames Names() {
  RoleNames names;
  for (int role = 1; role <= LastRole; ++role) names[role] = "P" + std::to_string(role) + "  ";
  return names;
}

void FuzzServer(FuzzedDataProvider& input) {
  Table table;
  QuietEffects effects;
  LanEvents events;
  NullServerWire wire;
  LanServerCore server(table, effects, events, wire);
  server.Open("Boss");
  const int clients = input.ConsumeBool() ? 3 : 1;
  for (int peer = 0; peer < clients; ++peer) server.Read(peer, HandshakeMessage(Names()[peer + 2]));
  server.StartGame();
  ActionButton(table, server.Effects());
  while (input.remaining_bytes() > 0) {
    const int peer = input.ConsumeIntegralInRange(0, 4);
    switch (input.ConsumeIntegralInRange(0, 5)) {
      case 0: server.PeerClosed(peer); break;
      case 1: Step(table, server.Effects()); break;
      case 2:
        for (int moves = input.ConsumeIntegralInRange(1, MostMovesInARun); moves > 0; --moves) {
          const Turn turn = SeatInTurn(table);
          if (turn.Sender >= 2) {
            server.Read(turn.Sender - 2, MoveOf(table, turn, input));
          } else {
            Step(table, server.Effects());
          }
          CheckTable(table);
        }
        break;
      default: server.Read(peer, input.ConsumeRandomLengthString(LongestRead));
    }
    CheckTable(table);
  }
}

void FuzzClient(FuzzedDataProvider& input) {
  Table table;
  QuietEffects effects;
  LanEvents events;
  NullClientWire wire;
  LanClientCore client(table, effects, events, wire);
  client.Open("Me");
  client.Connected();
  const int role = input.ConsumeIntegralInRange(2, 4);
  client.Read(SeatAssignmentMessage(role, Names()));
  if (role < 4 && (role == 3 || input.ConsumeBool())) {
    if (role == 2) client.Read(ClientsSeatedMessage(3, Names()));
    client.Read(ClientsSeatedMessage(4, Names()));
  }
  TableState server;
  std::uint32_t seed = input.ConsumeIntegral<std::uint32_t>();
  ShuffleDeck(server, seed);
  client.Read(DealMessage(server) + ActionText(ActionKind::Begin, 0, ServerRole));
  while (input.remaining_bytes() > 0) {
    switch (input.ConsumeIntegralInRange(0, 5)) {
      case 0: client.ConnectionLost(); break;
      case 1: Step(table, client.Effects()); break;
      case 2:
        for (int moves = input.ConsumeIntegralInRange(1, MostMovesInARun); moves > 0; --moves) {
          const Turn turn = SeatInTurn(table);
          if (turn.Sender != 0 && turn.Seat != 4) {
            client.Read(MoveOf(table, turn, input));
          } else if (table.State.Phase == Phase::TrickComplete) {
            client.Read(ActionText(ActionKind::TrickCollected, 0, ServerRole));
          } else if (table.State.Phase == Phase::HandScored && !table.State.GameOver) {
            ShuffleDeck(server, ++seed);
            client.Read(DealMessage(server) + ActionText(ActionKind::Begin, 0, ServerRole));
          } else {
            Step(table, client.Effects());
          }
          CheckTable(table);
        }
        break;
      default: client.Read(input.ConsumeRandomLengthString(LongestRead));
    }
    CheckTable(table);
  }
}

}  // namespace
}  // namespace vantor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  if (input.ConsumeBool()) {
    vantor::FuzzServer(input);
  } else {
    vantor::FuzzClient(input);
  }
  return 0;
}
