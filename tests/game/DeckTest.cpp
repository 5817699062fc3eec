#include <gtest/gtest.h>

#include <set>

#include "Deck.h"
#include "TableBuilder.h"

namespace vantor {
namespace {

using testing_support::Held;

TEST(Deck, ValuesMapToFiftyTwoDistinctCardsTwosFirst) {
  EXPECT_EQ(ToAscii(CardOfDeckValue(1)), "2h");
  EXPECT_EQ(ToAscii(CardOfDeckValue(2)), "2d");
  EXPECT_EQ(ToAscii(CardOfDeckValue(3)), "2c");
  EXPECT_EQ(ToAscii(CardOfDeckValue(4)), "2s");
  EXPECT_EQ(ToAscii(CardOfDeckValue(5)), "3h");
  EXPECT_EQ(ToAscii(CardOfDeckValue(49)), "Ah");
  EXPECT_EQ(ToAscii(CardOfDeckValue(52)), "As");
  std::set<std::string> cards;
  for (int value = 1; value <= DeckSize; ++value) cards.insert(ToAscii(CardOfDeckValue(value)));
  EXPECT_EQ(cards.size(), 52u);
}

TEST(Deck, ShuffleIsAPermutationAndRepeatsForASeed) {
  TableState first;
  TableState second;
  ShuffleDeck(first, 7);
  ShuffleDeck(second, 7);
  EXPECT_EQ(first.Deck, second.Deck);
  std::set<std::string> cards;
  for (int i = 1; i <= DeckSize; ++i) {
    cards.insert(ToAscii(first.Deck[i]));
    EXPECT_EQ(first.DeckRanks[i], RankValueOf(first.Deck[i]));
  }
  EXPECT_EQ(cards.size(), 52u);
  ShuffleDeck(second, 8);
  EXPECT_NE(first.Deck, second.Deck);
}

// A deck in value order makes every slice easy to recognise.
TableState OrderedDeck() {
  TableState table;
  for (int i = 1; i <= DeckSize; ++i) {
    table.Deck[i] = CardOfDeckValue(i);
    table.DeckRanks[i] = RankValueOf(table.Deck[i]);
  }
  ResetHands(table);
  return table;
}

TEST(Deck, DealGivesTheSlicesToSeatsFourTwoOneThree) {
  TableState table = OrderedDeck();
  DealHands(table, 1);
  // Deck 1..13 are the twos to the fours and the five of hearts.
  EXPECT_EQ(Held(table, 4), "2h 3h 4h 5h 2c 3c 4c 2d 3d 4d 2s 3s 4s");
  // Deck 27..39 run from the eight of clubs to the jack of clubs.
  EXPECT_EQ(Held(table, 1), "9h Th Jh 8c 9c Tc Jc 9d Td Jd 8s 9s Ts");
  for (int seat = 1; seat <= SeatCount; ++seat) EXPECT_EQ(table.CardsLeft[seat], 13);
}

TEST(Deck, OwnNumberThreeHoldsTheServersSeatOneAtTheBottom) {
  TableState server = OrderedDeck();
  TableState client = OrderedDeck();
  DealHands(server, 1);
  DealHands(client, 3);
  EXPECT_EQ(Held(client, 4), Held(server, 1));  // Deck 27..39
  EXPECT_EQ(Held(client, 1), Held(server, 2));
  EXPECT_EQ(Held(client, 2), Held(server, 3));
  EXPECT_EQ(Held(client, 3), Held(server, 4));
}

TEST(Deck, RotationKeepsEveryPersonAtTheBottomAndPartnersOpposite) {
  // Own number 2 plays the server's seat 2, 3 its seat 1, 4 its seat 3.
  const int playedServerSeat[] = {4, 2, 1, 3};
  for (int own = 1; own <= 4; ++own) {
    EXPECT_EQ(LocalSeat(own, playedServerSeat[own - 1]), 4) << "own number " << own;
    for (int seat = 1; seat <= 4; ++seat) {
      EXPECT_EQ(LocalSeat(own, Partner(seat)), Partner(LocalSeat(own, seat)));
    }
  }
}

}  // namespace
}  // namespace vantor
