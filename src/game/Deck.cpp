#include "Deck.h"

#include <array>
#include <random>

#include "Hand.h"

namespace vantor {
namespace {

// Slice k of the deck belongs to the server's seat 4, 2, 1, 3.
constexpr std::array<SeatIndex, 4> SliceOwner = {4, 2, 1, 3};

// Row: own number 1..4; column: server seat 1..4; value: local seat.
constexpr std::array<std::array<SeatIndex, 4>, 4> SeatRotation = {{
    {1, 2, 3, 4},
    {3, 4, 1, 2},
    {4, 1, 2, 3},
    {2, 3, 4, 1},
}};

}  // namespace

CardCode CardOfDeckValue(int value) {
  return MakeCard(static_cast<RankValue>((value - 1) / 4 + 1), (value - 1) % 4 + 1);
}

void ShuffleDeck(TableState& table, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> draw(1, DeckSize);
  std::array<bool, DeckSize + 1> placed{};
  for (int position = 1; position <= DeckSize; ++position) {
    int value = draw(random);
    while (placed[static_cast<std::size_t>(value)]) value = draw(random);
    placed[static_cast<std::size_t>(value)] = true;
    table.Deck[position] = CardOfDeckValue(value);
    table.DeckRanks[position] = static_cast<RankValue>((value - 1) / 4 + 1);
  }
}

void ResetHands(TableState& table) {
  for (int seat = 1; seat <= SeatCount; ++seat) {
    for (int slot = 1; slot <= DeckSize; ++slot) {
      table.Hands[seat][slot] = EmptyCard;
      table.HandRanks[seat][slot] = NoRank;
    }
  }
}

SeatIndex LocalSeat(int ownNumber, SeatIndex serverSeat) {
  return SeatRotation.at(static_cast<std::size_t>(ownNumber - 1))
      .at(static_cast<std::size_t>(serverSeat - 1));
}

void DealHands(TableState& table, int ownNumber) {
  for (int slice = 1; slice <= SeatCount; ++slice) {
    const SeatIndex seat = LocalSeat(ownNumber, SliceOwner[static_cast<std::size_t>(slice - 1)]);
    for (int i = 1; i <= CardsPerHand; ++i) {
      const int position = CardsPerHand * (slice - 1) + i;
      table.Hands[seat][i] = table.Deck[position];
      table.HandRanks[seat][i] = table.DeckRanks[position];
    }
  }
  for (int seat = 1; seat <= SeatCount; ++seat) {
    table.CardsLeft[seat] = CardsPerHand;
    SortHand(table, seat);
  }
}

}  // namespace vantor
