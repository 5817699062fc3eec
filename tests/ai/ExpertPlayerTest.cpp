#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

#include "Bidding.h"
#include "ComputerPlayer.h"
#include "EndgameSolver.h"
#include "Hand.h"
#include "HandFlow.h"
#include "SeenCards.h"
#include "TableBuilder.h"
#include "TrickPlay.h"

namespace vantor {
namespace {

using namespace expert;

// Tables met before real cards of whole hands: four seats of the given
// levels bid and play through the game's routines, and each table is seen
// just before its card leaves the hand.
std::vector<TableState> TablesBeforeCards(int hands, const ComputerLevels& levels) {
  testing_support::RecordingEffects effects;
  Table table;
  table.Levels = levels;
  TableState& state = table.State;
  std::vector<TableState> tables;
  for (int hand = 0; hand < hands; ++hand) {
    NewHand(table, effects, hand > 0);
    for (int turn = 0; turn < SeatCount; ++turn) {
      BidTurn(table, effects, BiddingSeat(state.Phase), NotBid, false);
      AdvanceBidder(table, effects);
    }
    state.Leader = state.FirstBidder;
    state.Phase = PlayingPhase(state.FirstBidder);
    for (int card = 0; card < DeckSize; ++card) {
      const SeatIndex seat = PlayingSeat(state.Phase);
      tables.push_back(state);
      PlayCard(table, effects, seat, LevelCard(state, seat, table.Levels), false);
      if (state.TrickPosition == 5) CollectTrick(table, effects);
    }
  }
  return tables;
}

SeatIndex SeatToPlay(const TableState& table) { return PlayingSeat(table.Phase); }

CardMask MaskOf(const TableState& table, SeatIndex seat) {
  CardMask cards = 0;
  for (int slot = 1; slot <= table.CardsLeft[seat]; ++slot)
    cards |= Bit(IndexOf(table.Hands[seat][slot]));
  return cards;
}

class ExpertOnRealTables : public testing::Test {
 protected:
  static void SetUpTestSuite() { tables_ = new std::vector<TableState>(TablesBeforeCards(30, {})); }
  static void TearDownTestSuite() { delete tables_; }
  static const std::vector<TableState>& Tables() { return *tables_; }

 private:
  static inline std::vector<TableState>* tables_ = nullptr;
};

TEST_F(ExpertOnRealTables, LegalCardsAreExactlyTheCardsTheTableAccepts) {
  for (const TableState& table : Tables()) {
    const SeatIndex seat = SeatToPlay(table);
    CardMask accepted = 0;
    for (int slot = 1; slot <= table.CardsLeft[seat]; ++slot) {
      if (IllegalCard(table, seat, slot) == Illegal::None)
        accepted |= Bit(IndexOf(table.Hands[seat][slot]));
    }
    ASSERT_EQ(LegalCards(ReadTable(table, seat).Table), accepted)
        << "trick " << int(table.TrickNo) << ", seat " << seat << ": "
        << testing_support::Held(table, seat);
  }
}

TEST_F(ExpertOnRealTables, ReadsWhoPlayedWhatAndImaginesOnlyPossibleDeals) {
  std::mt19937_64 random(5);
  const TableState* handStart = nullptr;
  for (const TableState& table : Tables()) {
    if (table.PlayedNext == 1 && table.TrickPosition == 1) handStart = &table;
    const SeatIndex seat = SeatToPlay(table);
    const SeenCards seen = ReadTable(table, seat);
    for (SeatIndex other = 1; other <= SeatCount; ++other) {
      // What a seat played is what it held at the start of the hand and holds no more.
      const auto index = static_cast<std::size_t>(other - 1);
      ASSERT_EQ(seen.PlayedBy[index], MaskOf(*handStart, other) & ~MaskOf(table, other))
          << "seat " << other;
    }
    const Position deal = ImagineDeal(seen, random);
    CardMask all = 0;
    for (SeatIndex other = 1; other <= SeatCount; ++other) {
      const CardMask hand = deal.Hands[static_cast<std::size_t>(other - 1)];
      EXPECT_EQ(Count(hand), table.CardsLeft[other]);
      EXPECT_EQ(all & hand, 0u);
      all |= hand;
      for (int suit = 1; suit <= 4; ++suit) {
        if (table.VoidTable[other][suit]) {
          EXPECT_EQ(hand & SuitMask(suit - 1), 0u) << "a void broken";
        }
      }
    }
    EXPECT_EQ(deal.Hands[static_cast<std::size_t>(seat - 1)], MaskOf(table, seat));
    EXPECT_EQ(all & (seen.PlayedBy[0] | seen.PlayedBy[1] | seen.PlayedBy[2] | seen.PlayedBy[3]),
              0u);
    EXPECT_EQ(deal.ToPlay(), seat - 1);
  }
}

TEST_F(ExpertOnRealTables, ChoosesALegalCardAndTheSameOneEveryTime) {
  ExpertBudget budget;
  budget.Deals = 4;
  for (std::size_t i = 0; i < Tables().size(); i += 7) {
    const TableState& table = Tables()[i];
    const SeatIndex seat = SeatToPlay(table);
    const int slot = ExpertCard(table, seat, budget);
    ASSERT_GE(slot, 1);
    ASSERT_LE(slot, table.CardsLeft[seat]);
    EXPECT_EQ(IllegalCard(table, seat, slot), Illegal::None);
    EXPECT_EQ(ExpertCard(table, seat, budget), slot);
  }
}

TEST(ExpertPlayer, WholeHandsOfExpertsKeepToTheRules) {
  ComputerLevels levels;
  levels.SetAll(PlayerLevel::Expert);
  levels.Budget.Deals = 3;
  for (const TableState& table : TablesBeforeCards(3, levels)) {
    const SeatIndex seat = SeatToPlay(table);
    EXPECT_EQ(IllegalCard(table, seat, ExpertCard(table, seat, levels.Budget)), Illegal::None);
  }
}

// Every line searched, without pruning or cards standing in for each other.
double PlainMinimax(const Position& position, int team, const Outlook& outlook) {
  if (position.Over()) return HandValue(position, team, outlook);
  const bool maximising = position.ToPlay() % 2 == team;
  double best = maximising ? -std::numeric_limits<double>::infinity()
                           : std::numeric_limits<double>::infinity();
  for (CardMask rest = LegalCards(position); rest != 0; rest &= rest - 1) {
    Position next = position;
    Play(next, Lowest(rest));
    const double value = PlainMinimax(next, team, outlook);
    best = maximising ? std::max(best, value) : std::min(best, value);
  }
  return best;
}

TEST(EndgameSolver, AgreesWithEveryLineSearchedOnRandomEndings) {
  std::mt19937_64 random(17);
  const Outlook outlook;
  for (int ending = 0; ending < 300; ++ending) {
    std::vector<CardIndex> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), random);
    Position position;
    const int tricks = 1 + ending % 3;
    for (int i = 0; i < tricks * Seats; ++i)
      position.Hands[static_cast<std::size_t>(i % Seats)] |= Bit(deck[static_cast<std::size_t>(i)]);
    position.Leader = ending % Seats;
    position.Broken = ending % 2 == 0;
    for (int seat = 0; seat < Seats; ++seat) {
      position.Bids[static_cast<std::size_t>(seat)] = (ending + seat) % 5;  // nil now and then
      position.Tricks[static_cast<std::size_t>(seat)] = (ending / 5 + seat) % 3;
    }
    // Start part-way into a trick now and then.
    for (int played = 0; played < ending % 3 && position.CardsLeft() > Seats; ++played) {
      Play(position, Lowest(LegalCards(position)));
    }
    const int team = ending % 2;
    EXPECT_DOUBLE_EQ(SolveEndgame(position, team, outlook), PlainMinimax(position, team, outlook))
        << "ending " << ending;
  }
}

// Trick winners: the highest spade, else the highest card of the suit led.
TEST(Playout, TheHighestSpadeOrElseTheHighestOfTheLedSuitWins) {
  struct Case {
    const char* cards;  // in play order from the leader, seat 3 (index 2)
    int winner;         // seat index
  };
  const Case cases[] = {
      {"Qh Ah Kd 2h", 3},  // the ace of the suit led
      {"Qh 2s Kd As", 1},  // the higher of two spades
      {"Qh Ad Ac Jh", 2},  // other suits never win
      {"2s 3h 4h 5h", 2},  // a spade led wins alone
  };
  for (const Case& c : cases) {
    Position position;
    position.Leader = 2;
    position.Broken = true;
    const std::vector<CardCode> cards = testing_support::CardsOf(c.cards);
    for (std::size_t i = 0; i < cards.size(); ++i) {
      position.Hands[(2 + i) % Seats] |= Bit(IndexOf(cards[i]));
    }
    for (const CardCode card : cards) Play(position, IndexOf(card));
    EXPECT_EQ(position.Leader, c.winner) << c.cards;
    EXPECT_EQ(position.Tricks[static_cast<std::size_t>(c.winner)], 1) << c.cards;
  }
}

}  // namespace
}  // namespace vantor
