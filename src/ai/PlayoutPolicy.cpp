#include "PlayoutPolicy.h"

namespace vantor::expert {
namespace {

constexpr CardMask Spades = SuitMask(SpadeSuit);

// The card of lowest rank, a side suit's before a spade of the same rank.
CardIndex LowestRanked(CardMask cards) {
  CardIndex best = -1;
  for (int suit = 0; suit < 4; ++suit) {
    const CardMask inSuit = cards & SuitMask(suit);
    if (inSuit == 0) continue;
    const CardIndex card = Lowest(inSuit);
    if (best < 0 || RankOf(card) < RankOf(best)) best = card;
  }
  return best;
}

// The card of highest rank, a spade's before a side suit's of the same rank.
CardIndex HighestRanked(CardMask cards) {
  CardIndex best = -1;
  for (int suit = 0; suit < 4; ++suit) {
    const CardMask inSuit = cards & SuitMask(suit);
    if (inSuit == 0) continue;
    const CardIndex card = Highest(inSuit);
    if (best < 0 || RankOf(card) >= RankOf(best)) best = card;
  }
  return best;
}

CardIndex Cheapest(CardMask cards) {
  const CardMask side = cards & ~Spades;
  return LowestRanked(side != 0 ? side : cards);
}

// Whether a hand can beat `winner` in a trick led in `ledSuit`.
bool CanBeat(CardMask hand, CardIndex winner, int ledSuit) {
  const CardMask led = hand & SuitMask(ledSuit);
  if (led != 0) return SuitOf(winner) == ledSuit && (led & Above(winner)) != 0;
  const CardMask spades = hand & Spades;
  if (SuitOf(winner) == SpadeSuit) return (spades & Above(winner)) != 0;
  return spades != 0;
}

// The cards of `cards` that beat `winner`.
CardMask Beating(CardMask cards, CardIndex winner) {
  if (SuitOf(winner) == SpadeSuit) return cards & Above(winner);
  return cards & (Spades | Above(winner));
}

struct Reading {
  int Seat = 0;
  bool OwnNil = false;
  bool PartnerNil = false;
  int OpponentNil = -1;  // a seat whose nil still stands, or -1
};

bool NilStands(const Position& position, int seat) {
  return position.Bids[static_cast<std::size_t>(seat)] == 0 &&
         position.Tricks[static_cast<std::size_t>(seat)] == 0;
}

Reading Read(const Position& position) {
  Reading reading;
  reading.Seat = position.ToPlay();
  reading.OwnNil = NilStands(position, reading.Seat);
  reading.PartnerNil = NilStands(position, PartnerOf(reading.Seat));
  for (int seat : {NextOf(reading.Seat), PartnerOf(NextOf(reading.Seat))}) {
    if (NilStands(position, seat)) reading.OpponentNil = seat;
  }
  return reading;
}

// A lead that no other seat can beat: the top card left of a side suit that
// neither opponent can trump, or the top spade.
CardMask Masters(const Position& position, const Reading& reading, CardMask legal) {
  CardMask masters = 0;
  CardMask others = 0;
  for (int seat = 0; seat < Seats; ++seat) {
    if (seat != reading.Seat) others |= position.Hands[static_cast<std::size_t>(seat)];
  }
  for (int suit = 0; suit < 4; ++suit) {
    const CardMask mine = legal & SuitMask(suit);
    if (mine == 0) continue;
    const CardIndex top = Highest(mine);
    if ((others & Above(top)) != 0) continue;
    bool trumped = false;
    for (int seat : {NextOf(reading.Seat), PartnerOf(NextOf(reading.Seat))}) {
      const CardMask hand = position.Hands[static_cast<std::size_t>(seat)];
      trumped =
          trumped || (suit != SpadeSuit && (hand & SuitMask(suit)) == 0 && (hand & Spades) != 0);
    }
    if (!trumped) masters |= Bit(top);
  }
  return masters;
}

CardIndex Lead(const Position& position, const Reading& reading, CardMask legal) {
  if (reading.OwnNil) return LowestRanked(legal);
  if (reading.PartnerNil) {
    const CardMask side = legal & ~Spades;
    return HighestRanked(side != 0 ? side : legal);
  }
  const CardMask masters = Masters(position, reading, legal);
  if ((masters & ~Spades) != 0) return HighestRanked(masters & ~Spades);
  if (masters != 0) return Highest(masters);
  return Cheapest(legal);
}

// Whether a seat after the one to play can still beat `winner`.
bool LaterCanBeat(const Position& position, CardIndex winner) {
  const int ledSuit = SuitOf(position.Trick[0]);
  for (int later = position.Played + 1; later < Seats; ++later) {
    const int seat = (position.Leader + later) % Seats;
    if (CanBeat(position.Hands[static_cast<std::size_t>(seat)], winner, ledSuit)) return true;
  }
  return false;
}

bool PartnerStillToPlay(const Position& position, int seat) {
  for (int later = position.Played + 1; later < Seats; ++later) {
    if ((position.Leader + later) % Seats == PartnerOf(seat)) return true;
  }
  return false;
}

CardIndex SecureOrCheapest(const Position& position, CardMask winners, CardMask losers) {
  for (CardMask rest = winners; rest != 0; rest &= rest - 1) {
    const CardIndex card = Lowest(rest);
    if (!LaterCanBeat(position, card)) return card;
  }
  return Cheapest(losers != 0 ? losers : winners);
}

CardIndex Follow(const Position& position, const Reading& reading, CardMask legal) {
  const int winningPosition = position.WinningPosition();
  const CardIndex winner = position.Trick[static_cast<std::size_t>(winningPosition)];
  const int winningSeat = (position.Leader + winningPosition) % Seats;
  const CardMask winners = Beating(legal, winner);
  const CardMask losers = legal & ~winners;
  const bool partnerWinning = winningSeat == PartnerOf(reading.Seat);

  if (reading.OwnNil) return HighestRanked(losers != 0 ? losers : winners);
  if (reading.PartnerNil && (partnerWinning || PartnerStillToPlay(position, reading.Seat))) {
    return winners != 0 ? HighestRanked(winners) : Cheapest(legal);
  }
  if (reading.OpponentNil == winningSeat && losers != 0) return HighestRanked(losers);
  if (partnerWinning && !LaterCanBeat(position, winner))
    return Cheapest(losers != 0 ? losers : legal);
  return SecureOrCheapest(position, winners, losers);
}

}  // namespace

CardIndex PolicyCard(const Position& position) {
  const CardMask legal = LegalCards(position);
  const Reading reading = Read(position);
  return position.Played == 0 ? Lead(position, reading, legal) : Follow(position, reading, legal);
}

}  // namespace vantor::expert
