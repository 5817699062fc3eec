#pragma once

namespace vantor {

// What one table tells the others of the game. The carrier (the LAN session,
// the tournament server) decides which kinds travel and how they are written.
enum class ActionKind {
  Deal,            // the server's new deck
  Begin,           // "To Begin": the bidding starts
  Bid,             // Value: the bid, 0 = nil
  Card,            // Value: the slot of the hand the card left
  TrickCollected,  // "Ok" on a complete trick
  NextHand,        // a tournament table asks for the next hand
};

struct GameAction {
  ActionKind Kind = ActionKind::Begin;
  int Value = 0;

  friend bool operator==(const GameAction&, const GameAction&) = default;
};

}  // namespace vantor
