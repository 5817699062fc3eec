#include "SeenCards.h"

#include <algorithm>
#include <vector>

namespace vantor::expert {
namespace {

constexpr CardMask AllCards = (CardMask{1} << 52) - 1;
constexpr int Attempts = 32;

CardMask HandOf(const TableState& table, SeatIndex seat) {
  CardMask hand = 0;
  for (int slot = 1; slot <= table.CardsLeft[seat]; ++slot)
    hand |= Bit(IndexOf(table.Hands[seat][slot]));
  return hand;
}

// Who played each card of the completed tricks: the first bidder led the
// first trick and each trick's winner the next.
void ReadPlayedTricks(const TableState& table, SeenCards& seen) {
  int leader = table.FirstBidder - 1;
  for (int first = 1; first + 3 < table.PlayedNext; first += Seats) {
    Position trick;
    trick.Leader = leader;
    for (int position = 0; position < Seats; ++position) {
      const CardIndex card = IndexOf(table.PlayedList[first + position]);
      seen.PlayedBy[static_cast<std::size_t>((leader + position) % Seats)] |= Bit(card);
      trick.Trick[static_cast<std::size_t>(position)] = card;
    }
    trick.Played = Seats;
    leader = (leader + trick.WinningPosition()) % Seats;
  }
}

void ReadCurrentTrick(const TableState& table, SeenCards& seen) {
  Position& now = seen.Table;
  now.Leader = table.Leader - 1;
  now.Played = table.TrickPosition - 1;
  for (int position = 0; position < now.Played; ++position) {
    const CardIndex card = IndexOf(table.TrickCards[position + 1]);
    now.Trick[static_cast<std::size_t>(position)] = card;
    seen.PlayedBy[static_cast<std::size_t>((now.Leader + position) % Seats)] |= Bit(card);
  }
}

bool TryDeal(const SeenCards& seen, std::mt19937_64& random, bool keepVoids, Position& deal) {
  std::vector<CardIndex> cards;
  for (CardMask rest = seen.Unseen; rest != 0; rest &= rest - 1) cards.push_back(Lowest(rest));
  std::shuffle(cards.begin(), cards.end(), random);
  // Cards that fewer seats may hold go first, so they still find a place.
  auto takers = [&](CardIndex card) {
    int count = 0;
    for (int seat = 0; seat < Seats; ++seat) {
      count += seen.Holding[static_cast<std::size_t>(seat)] > 0 &&
               (!keepVoids || (seen.Allowed[static_cast<std::size_t>(seat)] & Bit(card)) != 0);
    }
    return count;
  };
  std::stable_sort(cards.begin(), cards.end(),
                   [&](CardIndex a, CardIndex b) { return takers(a) < takers(b); });
  std::array<int, Seats> room = seen.Holding;
  for (CardIndex card : cards) {
    int total = 0;
    std::array<int, Seats> weight{};
    for (std::size_t seat = 0; seat < Seats; ++seat) {
      const bool allowed = !keepVoids || (seen.Allowed[seat] & Bit(card)) != 0;
      weight[seat] = allowed ? room[seat] : 0;
      total += weight[seat];
    }
    if (total == 0) return false;
    int pick = std::uniform_int_distribution<int>(0, total - 1)(random);
    std::size_t seat = 0;
    while (pick >= weight[seat]) pick -= weight[seat++];
    deal.Hands[seat] |= Bit(card);
    room[seat] -= 1;
  }
  return true;
}

}  // namespace

SeenCards ReadTable(const TableState& table, SeatIndex seat) {
  SeenCards seen;
  seen.Seat = seat - 1;
  Position& now = seen.Table;
  for (SeatIndex other = 1; other <= SeatCount; ++other) {
    now.Bids[static_cast<std::size_t>(other - 1)] = table.Bids[other];
    now.Tricks[static_cast<std::size_t>(other - 1)] = table.SeatTricks[other];
  }
  now.Broken = table.TrumpBroken;
  now.Hands[static_cast<std::size_t>(seen.Seat)] = HandOf(table, seat);
  ReadPlayedTricks(table, seen);
  ReadCurrentTrick(table, seen);
  CardMask known = now.Hands[static_cast<std::size_t>(seen.Seat)];
  for (CardMask played : seen.PlayedBy) known |= played;
  seen.Unseen = AllCards & ~known;
  for (SeatIndex other = 1; other <= SeatCount; ++other) {
    const auto index = static_cast<std::size_t>(other - 1);
    if (other == seat) continue;
    seen.Holding[index] = table.CardsLeft[other];
    CardMask allowed = seen.Unseen;
    for (int suit = 1; suit <= 4; ++suit) {
      if (table.VoidTable[other][suit]) allowed &= ~SuitMask(suit - 1);
    }
    seen.Allowed[index] = allowed;
  }
  return seen;
}

Position ImagineDeal(const SeenCards& seen, std::mt19937_64& random) {
  for (int attempt = 0; attempt <= Attempts; ++attempt) {
    Position deal = seen.Table;
    if (TryDeal(seen, random, attempt < Attempts, deal)) return deal;
  }
  return seen.Table;  // never reached: without voids every deal fits
}

}  // namespace vantor::expert
