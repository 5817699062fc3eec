#include "Playout.h"

namespace vantor::expert {
namespace {

constexpr CardMask Spades = SuitMask(SpadeSuit);
constexpr int FullHand = 13;

// Whether card `a` beats card `b` in a trick led in `ledSuit`.
bool Beats(CardIndex a, CardIndex b, int ledSuit) {
  const int suitA = SuitOf(a);
  const int suitB = SuitOf(b);
  if (suitA == suitB) return a > b;
  if (suitA == SpadeSuit) return true;
  if (suitB == SpadeSuit) return false;
  return suitA == ledSuit;
}

double PartnershipScore(const Position& hand, int team, const Outlook& outlook) {
  const int first = team;
  const int second = team + 2;
  const int bid = hand.Bids[first] + hand.Bids[second];
  const int tricks = hand.Tricks[first] + hand.Tricks[second];
  double score = tricks >= bid ? 10.0 * bid : -10.0 * bid;
  for (int seat : {first, second}) {
    if (hand.Bids[seat] == 0) score += hand.Tricks[seat] == 0 ? 100.0 : -100.0;
  }
  const int over = tricks > bid ? tricks - bid : 0;
  const int bags = outlook.Bags[static_cast<std::size_t>(team)];
  score += over;
  if (bags + over >= 10) score -= 100.0;
  return score - outlook.FutureBagCost * over;
}

}  // namespace

int Position::CardsLeft() const { return Count(Hands[0] | Hands[1] | Hands[2] | Hands[3]); }

int Position::WinningPosition() const {
  const int ledSuit = SuitOf(Trick[0]);
  int best = 0;
  for (int i = 1; i < Played; ++i) {
    if (Beats(Trick[static_cast<std::size_t>(i)], Trick[static_cast<std::size_t>(best)], ledSuit))
      best = i;
  }
  return best;
}

CardMask LegalCards(const Position& position) {
  const CardMask hand = position.Hands[static_cast<std::size_t>(position.ToPlay())];
  const CardMask side = hand & ~Spades;
  if (position.Played == 0) return position.Broken || side == 0 ? hand : side;
  const CardMask led = hand & SuitMask(SuitOf(position.Trick[0]));
  CardMask legal = led != 0 ? led : hand;
  if (Count(hand) == FullHand && side != 0 && (legal & ~Spades) != 0) legal &= ~Spades;
  return legal;
}

CardMask DistinctCards(CardMask out, CardMask legal) {
  CardMask distinct = 0;
  for (CardMask rest = legal; rest != 0; rest &= rest - 1) {
    if (StandIn(out, legal, Lowest(rest)) == Lowest(rest)) distinct |= Bit(Lowest(rest));
  }
  return distinct;
}

CardIndex StandIn(CardMask out, CardMask legal, CardIndex card) {
  for (;;) {
    const CardMask below = out & SuitMask(SuitOf(card)) & (Bit(card) - 1);
    if (below == 0 || (legal & Bit(Highest(below))) == 0) return card;
    card = Highest(below);
  }
}

CardMask DistinctCards(const Position& position, CardMask legal) {
  CardMask out = 0;
  for (CardMask hand : position.Hands) out |= hand;
  for (int i = 0; i < position.Played; ++i) out |= Bit(position.Trick[static_cast<std::size_t>(i)]);
  return DistinctCards(out, legal);
}

void Play(Position& position, CardIndex card) {
  const int seat = position.ToPlay();
  position.Hands[static_cast<std::size_t>(seat)] &= ~Bit(card);
  position.Trick[static_cast<std::size_t>(position.Played)] = card;
  position.Played += 1;
  if (SuitOf(card) == SpadeSuit) position.Broken = true;
  if (position.Played < Seats) return;
  const int winner = (position.Leader + position.WinningPosition()) % Seats;
  position.Tricks[static_cast<std::size_t>(winner)] += 1;
  position.Leader = winner;
  position.Played = 0;
}

double HandValue(const Position& finished, int team, const Outlook& outlook) {
  return PartnershipScore(finished, team, outlook) - PartnershipScore(finished, 1 - team, outlook);
}

}  // namespace vantor::expert
