#include <gtest/gtest.h>

#include <algorithm>

#include "Bidding.h"
#include "Deck.h"
#include "Hand.h"
#include "HandFlow.h"
#include "LanFakes.h"
#include "LanTexts.h"
#include "RoleSeat.h"
#include "TableBuilder.h"
#include "TrickPlay.h"

namespace vantor {
namespace {

using testing_support::ActionText;
using testing_support::CountingEvents;
using testing_support::FakeClientWire;
using testing_support::RecordingEffects;

RoleNames ServerNames() {
  RoleNames names;
  names[1] = "Boss";
  names[2] = "Ann ";
  names[3] = "Bob ";
  names[4] = "Cid ";
  return names;
}

class LanClientTest : public testing::Test {
 protected:
  // Connected and seated at `role` of a four-person game, before the first deal.
  void SeatAs(int role) {
    client.Open("Bob");
    client.Connected();
    client.Read(SeatAssignmentMessage(role, ServerNames()));
    for (int later = role + 1; later <= 4; ++later)
      client.Read(ClientsSeatedMessage(later, ServerNames()));
  }
  std::string Deal(std::uint32_t seed) {
    ShuffleDeck(serverDeck, seed);
    return DealMessage(serverDeck);
  }
  // Seated, dealt and begun.
  void PlayAs(int role) {
    SeatAs(role);
    client.Read(Deal(7) + ActionText(ActionKind::Begin, 0, 1));
    wire.Sent.clear();
  }

  TableState serverDeck;
  Table table;
  RecordingEffects effects;
  CountingEvents events;
  FakeClientWire wire;
  LanClientCore client{table, effects, events, wire};
};

TEST_F(LanClientTest, TheHandshakeGoesOutOnConnectWithTheNamePadded) {
  client.Open("Bob");
  EXPECT_TRUE(wire.Sent.empty());
  client.Connected();
  EXPECT_EQ(wire.Sent, std::vector<std::string>{"qel8525connect1Bob "});
  EXPECT_EQ(client.Wait().Status, WaitStatus::ExpectingGame);
}

TEST_F(LanClientTest, AtRoleThreeTheNamesAndTheDeckTurnToItsSeats) {
  client.Open("Bob");
  client.Read(SeatAssignmentMessage(3, ServerNames()));
  const TableSeating& seating = table.Seating;
  EXPECT_EQ(seating.LanRole, 3);
  EXPECT_EQ(seating.LastClientSlot, 1);
  EXPECT_EQ(seating.SeatNames[3], "Boss");  // the server's player
  EXPECT_EQ(seating.SeatNames[1], "Ann ");  // the first client
  EXPECT_EQ(seating.SeatNames[4], "Bob ");
  EXPECT_EQ(seating.SeatNames[2], "Cid ");  // the third client
  EXPECT_EQ(events.Seats, 1);
  EXPECT_EQ(client.Stage(), HandshakeStage::Seated);
  EXPECT_TRUE(table.State.GameRunning);
  EXPECT_TRUE(client.ChatEnabled());

  client.Read(Deal(11));
  std::vector<CardCode> held(&table.State.Hands[4][1], &table.State.Hands[4][1] + 13);
  std::vector<CardCode> quarter(&serverDeck.Deck[27], &serverDeck.Deck[27] + 13);
  const auto order = [](CardCode a, CardCode b) {
    return std::pair(a.Rank, a.Suit) < std::pair(b.Rank, b.Suit);
  };
  std::sort(held.begin(), held.end(), order);
  std::sort(quarter.begin(), quarter.end(), order);
  EXPECT_EQ(held, quarter);
  EXPECT_EQ(table.State.Deck, serverDeck.Deck);
  EXPECT_EQ(table.State.DeckRanks, serverDeck.DeckRanks);
  EXPECT_FALSE(table.Controls.ActionEnabled);  // only the server begins
}

TEST_F(LanClientTest, TheFirstDealKeepsTheHandNumberAndTheNextOneAdvancesIt) {
  SeatAs(3);
  client.Read(Deal(1));
  EXPECT_EQ(table.State.HandNo, 1);
  // The server's hand 1 starts at its seat 2, which role 3 shows at seat 1.
  EXPECT_EQ(table.State.FirstBidder, 1);
  table.State.Phase = Phase::HandScored;
  client.Read(Deal(2));
  EXPECT_EQ(table.State.HandNo, 2);
  EXPECT_FALSE(table.State.KeepHandNo);
  EXPECT_EQ(table.State.FirstBidder, 2);  // the server's seat 3
  EXPECT_EQ(client.IgnoredMessages(), 0);
}

TEST_F(LanClientTest, SeatMessagesThatDoNotFitTheRoleAreIgnored) {
  struct Case {
    int Role;
    int NewRole;
    bool Heard;
  };
  RoleNames renamed = ServerNames();
  renamed[4] = "Dan ";
  for (const Case c : {Case{2, 3, true}, Case{2, 4, true}, Case{3, 3, false}, Case{3, 4, true},
                       Case{4, 4, false}}) {
    Table fresh;
    FakeClientWire freshWire;
    LanClientCore seated(fresh, effects, events, freshWire);
    seated.Open("Bob");
    seated.Read(SeatAssignmentMessage(c.Role, ServerNames()));
    const int slotBefore = fresh.Seating.LastClientSlot;
    seated.Read(ClientsSeatedMessage(c.NewRole, renamed));
    const std::string why = std::to_string(c.Role) + " hears of " + std::to_string(c.NewRole);
    EXPECT_EQ(fresh.Seating.LastClientSlot, c.Heard ? c.NewRole - 2 : slotBefore) << why;
    EXPECT_EQ(fresh.Seating.SeatNames[RoleSeat(c.Role, 4)], c.Heard ? "Dan " : "Cid ") << why;
    EXPECT_EQ(seated.IgnoredMessages(), c.Heard ? 0 : 1) << why;
  }
}

TEST_F(LanClientTest, TwoActionsInOneReadAreAppliedInOrder) {
  PlayAs(3);
  ASSERT_EQ(table.State.Phase, Phase::LeftBids);  // role 2's bid
  client.Read(ActionText(ActionKind::Bid, 5, 2) + ActionText(ActionKind::Bid, 7, 4));
  EXPECT_EQ(table.State.Bids[1], 5);
  EXPECT_EQ(table.State.Bids[2], 7);
  EXPECT_EQ(table.State.Phase, Phase::RightBids);
  client.Read(ActionText(ActionKind::Bid, 0, 1));
  EXPECT_EQ(table.State.Bids[3], 0);
  EXPECT_TRUE(effects.Saw("bid dialog"));
  HumanBid(table, client.Effects(), 4);
  EXPECT_EQ(wire.Sent, std::vector<std::string>{"htg043"});
  EXPECT_EQ(client.IgnoredMessages(), 0);
}

TEST_F(LanClientTest, ADealThatOvertakesTheScoringTickScoresTheHandFirst) {
  PlayAs(3);
  TableState& state = table.State;
  state.Bids.fill(3);
  state.SeatTricks = {};
  state.SeatTricks[4] = 1;
  state.TeamTricks[1] = 6;
  state.TeamTricks[2] = 7;
  state.Phase = Phase::HandPlayed;
  client.Read(Deal(3));
  EXPECT_EQ(state.TeamScore[1], 60);
  EXPECT_EQ(state.TeamScore[2], 61);
  EXPECT_EQ(state.HandNo, 2);
}

// The slots of the seat's hand whose card the rules of play allow now, or refuse.
std::vector<int> Slots(const TableState& state, SeatIndex seat, bool legal) {
  std::vector<int> slots;
  for (int slot = 1; slot <= state.CardsLeft[seat]; ++slot) {
    if ((IllegalCard(state, seat, slot) == Illegal::None) == legal) slots.push_back(slot);
  }
  return slots;
}

TEST_F(LanClientTest, ARelayedCardTheRulesRefuseIsIgnoredAndCounted) {
  PlayAs(3);  // role 2 at seat 1 leads, role 4 at seat 2 follows
  client.Read(ActionText(ActionKind::Bid, 3, 2) + ActionText(ActionKind::Bid, 3, 4) +
              ActionText(ActionKind::Bid, 3, 1));
  HumanBid(table, client.Effects(), 3);
  client.Read(ActionText(ActionKind::Card, Slots(table.State, 1, true).front(), 2));
  ASSERT_EQ(table.State.Phase, Phase::PartnerPlays);
  const std::vector<int> refused = Slots(table.State, 2, false);
  ASSERT_FALSE(refused.empty());
  const TableState before = table.State;
  for (const int slot : refused) client.Read(ActionText(ActionKind::Card, slot, 4));
  EXPECT_EQ(table.State, before);
  EXPECT_EQ(client.IgnoredMessages(), static_cast<int>(refused.size()));
  client.Read(ActionText(ActionKind::Card, Slots(table.State, 2, true).front(), 4));
  EXPECT_EQ(table.State.CardsLeft[2], 12);
}

TEST_F(LanClientTest, ARelayedBidKeepsTheBidDialogsLimitsButTheComputerMayBidASecondNil) {
  PlayAs(3);  // role 1 at seat 3 bids third, after its partner at seat 1
  client.Read(ActionText(ActionKind::Bid, 10, 2) + ActionText(ActionKind::Bid, 3, 4));
  client.Read(ActionText(ActionKind::Bid, 5, 1) + ActionText(ActionKind::Bid, 0, 1));
  EXPECT_EQ(table.State.Bids[3], 0);
  EXPECT_EQ(client.IgnoredMessages(), 1);

  // A two-person game seen from its client: roles 3 and 4 are the server's
  // computer seats 1 and 3 here, partners of each other.
  Table twoPerson;
  FakeClientWire twoPersonWire;
  LanClientCore second(twoPerson, effects, events, twoPersonWire);
  second.Open("Ann");
  second.Read(SeatAssignmentMessage(2, ServerNames()));
  second.Read(Deal(7) + ActionText(ActionKind::Begin, 0, 1));
  ASSERT_EQ(twoPerson.State.Phase, Phase::PersonBids);
  HumanBid(twoPerson, second.Effects(), 0);
  second.Read(ActionText(ActionKind::Bid, 0, 1) + ActionText(ActionKind::Bid, 4, 1) +
              ActionText(ActionKind::Bid, 0, 1));
  EXPECT_EQ(twoPerson.State.Bids[RoleSeat(2, 4)], 0);
  EXPECT_EQ(twoPerson.State.Bids[RoleSeat(2, 1)], 4);
  EXPECT_EQ(twoPerson.State.Bids[RoleSeat(2, 3)], 0);
  EXPECT_EQ(twoPerson.State.Phase, Phase::BidsComplete);
  EXPECT_EQ(second.IgnoredMessages(), 0);
}

TEST_F(LanClientTest, AMessageCutBetweenReadsIsCompletedByTheNextRead) {
  client.Open("Bob");
  const std::string assignment = SeatAssignmentMessage(3, ServerNames());
  client.Read(assignment.substr(0, 5));
  EXPECT_EQ(client.Stage(), HandshakeStage::Waiting);
  client.Read(assignment.substr(5) + ClientsSeatedMessage(4, ServerNames()).substr(0, 20));
  EXPECT_EQ(client.Stage(), HandshakeStage::Seated);
  client.Read(ClientsSeatedMessage(4, ServerNames()).substr(20));
  EXPECT_EQ(table.Seating.LastClientSlot, 2);
  const std::string deal = Deal(7) + ActionText(ActionKind::Begin, 0, 1);
  for (std::size_t at = 0; at < deal.size(); at += 50) client.Read(deal.substr(at, 50));
  EXPECT_EQ(table.State.Deck, serverDeck.Deck);
  EXPECT_EQ(table.State.HandStartState, HandBegun);
  EXPECT_EQ(client.IgnoredMessages(), 0);
}

struct BadRead {
  std::string Bytes;
  const char* Why;
};

class LanClientUntrustedTest : public LanClientTest, public testing::WithParamInterface<BadRead> {};

TEST_P(LanClientUntrustedTest, IsIgnoredAndCounted) {
  PlayAs(3);
  const TableState before = table.State;
  const TableSeating seating = table.Seating;
  client.Read(GetParam().Bytes);
  EXPECT_EQ(table.State, before) << GetParam().Why;
  EXPECT_EQ(table.Seating.SeatNames, seating.SeatNames) << GetParam().Why;
  EXPECT_EQ(table.Seating.LanRole, 3) << GetParam().Why;
  EXPECT_GE(client.IgnoredMessages(), 1) << GetParam().Why;
  EXPECT_TRUE(wire.Sent.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Reads, LanClientUntrustedTest,
    testing::Values(
        BadRead{"htg05\x01", "cut short and garbled"}, BadRead{"htg5x2", "not a number"},
        BadRead{"htg053", "its own role's bid"}, BadRead{"htg054", "not that seat's turn"},
        BadRead{"hhd012", "a card during the bidding"}, BadRead{"hslit1", "no trick to collect"},
        BadRead{"hshow1", "the hand has begun already"}, BadRead{"hshow2", "a client begins"},
        BadRead{"connect2+4BossAnn Bob Cid ", "a second seat assignment"},
        BadRead{"connect4+BossAnn Bob Eve ", "a seat message after the deal"},
        BadRead{"s3hello", "a chat line in its own name"},
        BadRead{"b" + std::string(208, '2'), "a deal of no real cards"},
        BadRead{"qel8525connect1Eve ", "a handshake"}, BadRead{"\x01\x02\x03", "garbage"}));

TEST_F(LanClientTest, ADealInTheMiddleOfAHandIsIgnored) {
  PlayAs(3);
  const TableState before = table.State;
  client.Read(Deal(99));
  EXPECT_EQ(table.State, before);
  EXPECT_EQ(client.IgnoredMessages(), 1);
}

TEST_F(LanClientTest, AbortBringsTheTableBackToTheMenu) {
  PlayAs(3);
  client.Read(std::string(AbortMessage) + ActionText(ActionKind::Bid, 5, 2));
  EXPECT_TRUE(wire.Closed);
  EXPECT_FALSE(table.State.GameRunning);
  EXPECT_EQ(table.State.Bids[1], NotBid);
  EXPECT_TRUE(table.MenuUp);
  EXPECT_EQ(events.Interruptions, 1);
  EXPECT_TRUE(effects.Saw("sound GameInterrupted"));
  EXPECT_FALSE(client.ChatEnabled());
}

TEST_F(LanClientTest, TheServerGoingAwayDuringTheGameInterruptsIt) {
  PlayAs(2);
  client.ConnectionLost();
  EXPECT_EQ(events.Interruptions, 1);
  EXPECT_TRUE(table.MenuUp);
  EXPECT_TRUE(wire.Closed);
  client.ConnectionLost();
  EXPECT_EQ(events.Interruptions, 1);
}

TEST_F(LanClientTest, AfterTheLastHandTheServerClosingIsSilent) {
  PlayAs(2);
  table.State.GameOver = true;
  client.ConnectionLost();
  EXPECT_EQ(events.Interruptions, 0);
}

TEST_F(LanClientTest, AClientWhoseServerIsAbsentSaysSoAfterASecondAndCancels) {
  client.Open("Bob");
  EXPECT_EQ(WaitStatusText(client.Wait().Status), "Expectation of game...");
  client.WaitTick();
  EXPECT_EQ(client.Wait().Status,
            WaitStatus::NoAccessibleGames);  // nobody seated it within the second
  EXPECT_EQ(WaitStatusText(client.Wait().Status), "There are no accessible games");
  client.ConnectionLost();
  EXPECT_EQ(events.Interruptions, 0);
  EXPECT_EQ(client.Stage(), HandshakeStage::Waiting);
  EXPECT_TRUE(client.Wait().CancelEnabled);
  client.Cancel();
  EXPECT_EQ(client.Stage(), HandshakeStage::Idle);
}

TEST_F(LanClientTest, ChatLinesGoToTheServerAndShowWithTheirSender) {
  PlayAs(4);
  client.SendChat("hi");
  EXPECT_EQ(wire.Sent, std::vector<std::string>{"s4hi"});
  client.Read("s1welcome");
  ASSERT_EQ(client.Chat().Lines().size(), 2u);
  EXPECT_EQ(client.Chat().Lines()[0].Sender, 4);
  EXPECT_EQ(client.Chat().Lines()[1].Sender, 1);
  EXPECT_EQ(client.Chat().Lines()[1].Text, "welcome");
}

}  // namespace
}  // namespace vantor
