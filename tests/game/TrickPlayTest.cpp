#include <gtest/gtest.h>

#include "Hand.h"
#include "TableBuilder.h"
#include "TrickPlay.h"

namespace vantor {
namespace {

using testing_support::Give;
using testing_support::Held;
using testing_support::RecordingEffects;

// A table in play: seat `leader` to lead, four small hands given in ASCII.
class TrickPlayTest : public testing::Test {
 protected:
  void Deal(SeatIndex leader, const char* s1, const char* s2, const char* s3, const char* s4) {
    TableState& state = table.State;
    const char* hands[] = {s1, s2, s3, s4};
    for (int seat = 1; seat <= 4; ++seat) {
      Give(state, seat, hands[seat - 1]);
      SortHand(state, seat);
    }
    state.GameRunning = true;
    state.Leader = state.ShownLeader = leader;
    state.Phase = PlayingPhase(leader);
    state.TrickPosition = 1;
    state.TrickNo = 1;
    state.PlayedNext = 1;
    state.LedSuit = SuitChar::None;
    state.TrickCards.fill(EmptyCard);
  }
  // Plays the named card of the seat whose turn it is.
  void Play(const char* card) {
    const SeatIndex seat = PlayingSeat(table.State.Phase);
    int slot = 1;
    while (table.State.Hands[seat][slot] != *CardFromAscii(card)) ++slot;
    PlayCard(table, effects, seat, slot, true);
  }
  Table table;
  RecordingEffects effects;
};

TEST_F(TrickPlayTest, TheHigherSpadeBeatsAHigherCardOfTheLedSuit) {
  Deal(1, "5h 2c", "3s 2d", "Ah 3c", "9s 4c");
  Play("5h");
  Play("3s");
  Play("Ah");
  Play("9s");
  EXPECT_EQ(table.State.Leader, 4);
  EXPECT_EQ(table.State.Phase, Phase::TrickComplete);
  EXPECT_EQ(table.State.TeamTricks[2], 1);
  EXPECT_EQ(table.State.SeatTricks[4], 1);
  EXPECT_TRUE(table.State.VoidTable[2][1]);
  EXPECT_TRUE(table.State.VoidTable[4][1]);
  EXPECT_FALSE(table.State.VoidTable[3][1]);
}

TEST_F(TrickPlayTest, WithoutSpadesTheHighestOfTheLedSuitWins) {
  Deal(3, "Ad 2c", "Kd 3c", "5d 4c", "Ac 5c");
  Play("5d");
  Play("Ac");  // a higher card of another side suit never wins
  Play("Ad");
  Play("Kd");
  EXPECT_EQ(table.State.Leader, 1);
  EXPECT_EQ(table.State.TeamTricks[1], 1);
}

TEST_F(TrickPlayTest, PositionsCountOnFromTheLeaderAndWrap) {
  // Seat 3 leads, so position 4 is seat 2 (3 + 4 - 1 = 6, which stands for 2).
  Deal(3, "2h 2c", "Ah 3c", "3h 4c", "4h 5c");
  Play("3h");
  Play("4h");
  Play("2h");
  Play("Ah");
  EXPECT_EQ(table.State.Leader, 2);
}

TEST_F(TrickPlayTest, TheFirstSpadeSoundsDifferentlyAndBreaksTrumps) {
  Deal(1, "5s", "2h", "3h", "4h");
  Play("5s");
  EXPECT_TRUE(table.State.TrumpBroken);
  Play("2h");
  EXPECT_EQ(effects.Sounds(), (std::vector<std::string>{"TrumpBroken wait", "Card wait"}));
}

TEST_F(TrickPlayTest, PlayingCompactsTheHandAndAnnouncesTheSlot) {
  table.Seating.LanMode = true;
  table.Seating.LanRole = 3;
  Deal(1, "2h 5h 9h", "3h", "4h", "6h");
  Play("5h");
  EXPECT_TRUE(effects.Saw("announce Card 2"));
  EXPECT_EQ(Held(table.State, 1), "2h 9h ## ## ## ## ## ## ## ## ## ## ##");
  EXPECT_EQ(table.State.CardsLeft[1], 2);
  EXPECT_EQ(table.State.LedSuit, SuitChar::Hearts);
  EXPECT_EQ(table.State.Phase, Phase::PartnerPlays);
  EXPECT_EQ(table.State.TrickPosition, 2);
}

TEST_F(TrickPlayTest, CollectingMovesTheTrickToThePlayedListAndTheWinnerLeads) {
  Deal(2, "2h 2c", "Ah 3c", "3h 4c", "4h 5c");
  Play("Ah");
  Play("3h");
  Play("4h");
  Play("2h");
  table.Controls.ActionEnabled = true;
  CollectTrick(table, effects);
  const TableState& state = table.State;
  EXPECT_EQ(state.Phase, Phase::PartnerPlays);
  EXPECT_EQ(state.ShownLeader, 2);
  EXPECT_EQ(state.TrickNo, 2);
  EXPECT_EQ(state.PlayedNext, 5);
  EXPECT_EQ(ToAscii(state.PlayedList[1]), "Ah");
  EXPECT_EQ(ToAscii(state.PlayedList[4]), "2h");
  EXPECT_TRUE(state.TrickCards[1].IsEmpty());
  EXPECT_EQ(state.LedSuit, SuitChar::None);
  EXPECT_FALSE(table.Controls.ActionEnabled);
  EXPECT_TRUE(effects.Saw("collected to 2"));
}

TEST_F(TrickPlayTest, TheLastCollectionEndsTheHandWithAllCardsPlayed) {
  Deal(1, "2h", "3h", "4h", "5h");
  table.State.TrickNo = 13;
  table.State.PlayedNext = 49;
  for (const char* card : {"2h", "3h", "4h", "5h"}) Play(card);
  CollectTrick(table, effects);
  EXPECT_EQ(table.State.Phase, Phase::HandPlayed);
  EXPECT_EQ(table.State.TrickNo, 14);
  EXPECT_EQ(ToAscii(table.State.PlayedList[52]), "5h");
}

TEST_F(TrickPlayTest, ThePersonsClicksCountOnlyOnHisTurnAndOnlyForLegalCards) {
  Deal(1, "2h 2c", "3h 3c", "4h 4c", "Kh 5c");
  EXPECT_FALSE(PersonPlays(table, effects, 1));  // seat 1 is to play
  EXPECT_TRUE(effects.Sounds().empty());
  Play("2h");
  Play("3h");
  Play("4h");
  const std::size_t before = effects.Sounds().size();
  EXPECT_FALSE(PersonPlays(table, effects, 2));  // the club while holding a heart
  EXPECT_EQ(effects.Sounds().size(), before + 1);
  EXPECT_EQ(effects.Sounds().back(), "CardRefused");
  EXPECT_EQ(table.State.Phase, Phase::PersonPlays);
  EXPECT_TRUE(PersonPlays(table, effects, 1));
  EXPECT_EQ(table.State.Phase, Phase::TrickComplete);
  EXPECT_TRUE(table.Controls.ActionEnabled);
}

TEST_F(TrickPlayTest, OnlyTheDealingInstanceMayCollect) {
  TableSeating seating;
  EXPECT_TRUE(MayCollect(seating));
  seating.LanMode = true;
  seating.LanRole = 2;
  EXPECT_FALSE(MayCollect(seating));
  seating.LanRole = 1;
  EXPECT_TRUE(MayCollect(seating));
  seating.TournamentMode = true;
  seating.TournamentSeat = 3;
  EXPECT_FALSE(MayCollect(seating));
}

}  // namespace
}  // namespace vantor
