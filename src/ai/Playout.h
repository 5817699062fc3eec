#pragma once

#include <array>

#include "CardMask.h"

namespace vantor::expert {

// Seats counted from 0 here (table seat - 1); partnerships are seats 0 and 2,
// 1 and 3, so a seat's partnership is seat % 2.
inline constexpr int Seats = 4;
constexpr int NextOf(int seat) { return (seat + 1) % Seats; }
constexpr int PartnerOf(int seat) { return (seat + 2) % Seats; }

// How a partnership values the end of a hand, beyond its score: the bags it
// already carries and what one more bag costs in hands still to come.
struct Outlook {
  std::array<int, 2> Bags{};
  double FutureBagCost = 1.0;
};

// A hand in play with every card known: one deal the expert imagines.
struct Position {
  std::array<CardMask, Seats> Hands{};
  std::array<int, Seats> Bids{};  // 0 is nil
  std::array<int, Seats> Tricks{};
  int Leader = 0;
  int Played = 0;                        // cards on the table in the current trick
  std::array<CardIndex, Seats> Trick{};  // by position from the leader
  bool Broken = false;

  int ToPlay() const { return (Leader + Played) % Seats; }
  bool Over() const { return Played == 0 && (Hands[0] | Hands[1] | Hands[2] | Hands[3]) == 0; }
  int CardsLeft() const;
  // The position in the current trick of the card now winning it (Played > 0).
  int WinningPosition() const;
};

// The cards the seat to play may play: the led suit when held, no spade lead
// before spades are broken, no spade on the seat's first card while it holds
// another suit.
CardMask LegalCards(const Position& position);
// Of legal cards that lie next to each other among those still out (in the
// hands or on the table), one stands for all: which of them is played never
// changes who wins a trick.
CardMask DistinctCards(CardMask out, CardMask legal);
CardMask DistinctCards(const Position& position, CardMask legal);
// The card of DistinctCards(out, legal) that stands for `card`.
CardIndex StandIn(CardMask out, CardMask legal, CardIndex card);
// Plays a card; the fourth card decides the trick and its winner leads next.
void Play(Position& position, CardIndex card);

// The hand's score for partnership `team` less the other's, counting bags at
// what they will cost.
double HandValue(const Position& finished, int team, const Outlook& outlook);

}  // namespace vantor::expert
