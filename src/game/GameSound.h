#pragma once

namespace vantor {

// The game events that make a sound; the window chooses what each sounds like.
enum class GameSound {
  Deal,
  Bid,
  NilBid,
  Card,
  TrumpBroken,  // the first spade of the hand
  CardRefused,  // the person tried a card he may not play
  HandWon,      // the person's partnership scored more than the other this hand
  HandLost,
  GameWon,
  GameLost,
  ChatLine,  // a peer's chat line arrived
  GameInterrupted,
};

}  // namespace vantor
