#include <gtest/gtest.h>

#include "Bidding.h"
#include "ChooseCard.h"
#include "Hand.h"
#include "HandFlow.h"
#include "LanFakes.h"
#include "LanTexts.h"
#include "SelfPlay.h"
#include "TableBuilder.h"
#include "TrickPlay.h"

namespace vantor {
namespace {

using testing_support::ActionText;
using testing_support::CountingEvents;
using testing_support::FakeServerWire;
using testing_support::RecordingEffects;

constexpr std::array<const char*, 4> ClientNames = {"Ann", "Bob", "Cid", "Dan"};

int Peer(int connection) { return 100 + connection; }

class LanServerTest : public testing::Test {
 protected:
  void Seat(int clients) {
    server.Open("Boss");
    for (int i = 0; i < clients; ++i)
      server.Read(Peer(i), HandshakeMessage(WireName(ClientNames[i])));
  }
  // The first deal is out and the server's player has pressed "To Begin".
  void StartAndBegin(int clients) {
    Seat(clients);
    server.StartGame();
    ActionButton(table, server.Effects());
    wire.Sent.clear();
  }
  std::vector<std::string> SentTo(int connection) { return wire.Sent[Peer(connection)]; }

  Table table;
  RecordingEffects effects;
  CountingEvents events;
  FakeServerWire wire;
  LanServerCore server{table, effects, events, wire};
};

TEST_F(LanServerTest, SeatsClientsInTheOrderTheyArriveAndTellsTheEarlierOnes) {
  Seat(3);
  const TableSeating& seating = table.Seating;
  EXPECT_EQ(seating.LastClientSlot, 2);
  EXPECT_EQ(seating.SeatNames[4], "Boss");
  EXPECT_EQ(seating.SeatNames[2], "Ann ");
  EXPECT_EQ(seating.SeatNames[1], "Bob ");
  EXPECT_EQ(seating.SeatNames[3], "Cid ");
  EXPECT_EQ(SentTo(0),
            (std::vector<std::string>{"connect2+2BossAnn PC  PC  ", "connect3+BossAnn Bob PC  ",
                                      "connect4+BossAnn Bob Cid "}));
  EXPECT_EQ(SentTo(1),
            (std::vector<std::string>{"connect2+3BossAnn Bob PC  ", "connect4+BossAnn Bob Cid "}));
  EXPECT_EQ(SentTo(2), (std::vector<std::string>{"connect2+4BossAnn Bob Cid "}));
}

TEST_F(LanServerTest, AGameStartsWithOneOrThreeClientsNeverTwo) {
  struct Expected {
    int Clients;
    bool CanStart;
    bool Cancel;
  };
  server.Open("Boss");
  EXPECT_FALSE(server.CanStart());
  EXPECT_TRUE(server.Wait().CancelEnabled);
  for (const Expected e :
       {Expected{1, true, false}, Expected{2, false, true}, Expected{3, true, false}}) {
    server.Read(Peer(e.Clients - 1), HandshakeMessage(WireName(ClientNames[e.Clients - 1])));
    EXPECT_EQ(server.CanStart(), e.CanStart) << e.Clients;
    EXPECT_EQ(server.Wait().OkEnabled, e.CanStart);
    EXPECT_EQ(server.Wait().CancelEnabled, e.Cancel);
    EXPECT_EQ(server.Wait().PlayersConnected, e.Clients + 1);
    if (e.Clients == 2) {
      server.StartGame();
      EXPECT_FALSE(table.State.GameRunning);
    }
  }
  server.StartGame();
  EXPECT_TRUE(table.State.GameRunning);
  EXPECT_EQ(server.Stage(), HandshakeStage::Dealt);
}

TEST_F(LanServerTest, AFourthClientAndALateOneAreRefusedPolitely) {
  Seat(3);
  server.Read(Peer(3), HandshakeMessage("Dan "));
  EXPECT_TRUE(wire.Dropped.contains(Peer(3)));
  EXPECT_FALSE(wire.Sent.contains(Peer(3)));
  EXPECT_EQ(table.Seating.LastClientSlot, 2);

  server.StartGame();
  server.Read(Peer(4), HandshakeMessage("Eve "));
  EXPECT_TRUE(wire.Dropped.contains(Peer(4)));
  EXPECT_EQ(server.RefusedClients(), 2);
  EXPECT_EQ(server.IgnoredMessages(), 0);
}

TEST_F(LanServerTest, AHandshakeOfAnotherGameLeavesTheConnectionOpenAndUnseated) {
  server.Open("Boss");
  server.Read(Peer(0), "qel8625connect1Ann ");
  // A handshake cut short waits for its end; what completes it is no handshake.
  server.Read(Peer(0), HandshakeMessage("Ann ").substr(0, 12));
  server.Read(Peer(0), "1234567");
  EXPECT_EQ(table.Seating.LastClientSlot, -1);
  EXPECT_TRUE(wire.Dropped.empty());
  EXPECT_EQ(server.IgnoredMessages(), 2);
}

TEST_F(LanServerTest, TheDealGoesToEverySeatedClientOnly) {
  for (const int clients : {1, 3}) {
    wire.Sent.clear();
    Seat(clients);
    server.StartGame();
    const std::string deal = DealMessage(table.State);
    for (int i = 0; i < 3; ++i) {
      const bool seated = i < clients;
      EXPECT_EQ(!SentTo(i).empty() && SentTo(i).back() == deal, seated)
          << clients << " clients, connection " << i;
    }
    LeaveGame(table, server.Effects());
  }
}

TEST_F(LanServerTest, EachActionIsRelayedOnceAndNeverBackToItsSender) {
  StartAndBegin(3);
  // The server's hand 1 starts at its seat 2, the first client's.
  ASSERT_EQ(table.State.Phase, Phase::PartnerBids);
  server.Read(Peer(0), "htg042htg052");  // the second bid is not the first client's to make
  EXPECT_EQ(table.State.Bids[2], 4);
  EXPECT_EQ(table.State.Phase, Phase::RightBids);
  EXPECT_TRUE(SentTo(0).empty());
  EXPECT_EQ(SentTo(1), std::vector<std::string>{"htg042"});
  EXPECT_EQ(SentTo(2), std::vector<std::string>{"htg042"});
  EXPECT_EQ(server.IgnoredMessages(), 1);
}

TEST_F(LanServerTest, TheServersOwnActionsGoToEveryClient) {
  StartAndBegin(3);
  server.Read(Peer(0), "htg042");
  server.Read(Peer(2), "htg034");
  wire.Sent.clear();
  HumanBid(table, server.Effects(), 5);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(SentTo(i), std::vector<std::string>{"htg051"});
}

TEST_F(LanServerTest, AChatLineIsForwardedToTheOtherClientsAndShown) {
  Seat(2);
  server.Read(Peer(1), "s3hi all");
  EXPECT_EQ(SentTo(0).back(), "s3hi all");
  EXPECT_EQ(SentTo(1).size(), 1u);  // only its seat assignment
  server.Read(Peer(2), HandshakeMessage("Cid "));
  wire.Sent.clear();
  server.Read(Peer(1), "s3again");
  EXPECT_EQ(SentTo(0), std::vector<std::string>{"s3again"});
  EXPECT_TRUE(SentTo(1).empty());
  EXPECT_EQ(SentTo(2), std::vector<std::string>{"s3again"});
  ASSERT_EQ(server.Chat().Lines().size(), 2u);
  EXPECT_EQ(server.Chat().Lines()[1].Sender, 3);
  EXPECT_EQ(server.Chat().Lines()[1].Text, "again");
  EXPECT_TRUE(effects.Saw("sound ChatLine"));
}

TEST_F(LanServerTest, TheServersChatGoesToEverySeatedClient) {
  StartAndBegin(1);
  server.SendChat("hello there, how are you");
  EXPECT_EQ(SentTo(0), std::vector<std::string>{"s1hello there, ho"});
  EXPECT_TRUE(SentTo(1).empty());
  EXPECT_EQ(server.Chat().Lines().back().Text, "hello there, ho");
  EXPECT_FALSE(effects.Saw("sound ChatLine"));  // only a line from someone else rings
  server.SendChat("");
  EXPECT_EQ(SentTo(0).size(), 1u);
}

TEST_F(LanServerTest, ComputerSeatsOfATwoPersonGameArePlayedAndAnnouncedByTheServer) {
  StartAndBegin(1);
  server.Read(Peer(0), "htg032");
  ASSERT_EQ(table.State.Phase, Phase::RightBids);
  TableTick(table, server.Effects());
  ASSERT_EQ(SentTo(0).size(), 1u);
  EXPECT_EQ(SentTo(0)[0].substr(0, 3), "htg");
  EXPECT_EQ(SentTo(0)[0][5], '1');
  EXPECT_EQ(table.State.Phase, Phase::PersonBids);
}

// Seats of a four-person game at the server: Ann (role 2) at 2, Bob (role 3)
// at 1, Cid (role 4) at 3, the server's person at 4; the first hand's bids go
// 2, 3, 4, 1, so Cid bids before his partner Bob.
struct BidCase {
  int CidsBid;
  int BobsBid;
  bool Stands;
  const char* Why;
};

TEST_F(LanServerTest, APeersBidKeepsTheBidDialogsLimits) {
  for (const BidCase c :
       {BidCase{10, 5, false, "the partnership above 13"},
        BidCase{10, 3, true, "the partnership at 13"}, BidCase{0, 0, false, "a second nil"},
        BidCase{0, 13, true, "13 beside nil"}, BidCase{4, 0, true, "nil beside a bid"}}) {
    StartAndBegin(3);
    server.Read(Peer(0), ActionText(ActionKind::Bid, 4, 2));
    server.Read(Peer(2), ActionText(ActionKind::Bid, c.CidsBid, 4));
    HumanBid(table, server.Effects(), 3);
    ASSERT_EQ(table.State.Phase, Phase::LeftBids) << c.Why;
    wire.Sent.clear();
    const int ignoredBefore = server.IgnoredMessages();
    server.Read(Peer(1), ActionText(ActionKind::Bid, c.BobsBid, 3));
    EXPECT_EQ(table.State.Bids[1], c.Stands ? c.BobsBid : NotBid) << c.Why;
    EXPECT_EQ(table.State.Phase, c.Stands ? Phase::BidsComplete : Phase::LeftBids) << c.Why;
    EXPECT_EQ(SentTo(0).size(), c.Stands ? 1u : 0u) << c.Why;
    EXPECT_EQ(server.IgnoredMessages(), ignoredBefore + (c.Stands ? 0 : 1)) << c.Why;
    LeaveGame(table, server.Effects());
  }
}

struct BadRead {
  int Connection;
  std::string Bytes;
  const char* Why;
};

class LanServerUntrustedTest : public LanServerTest, public testing::WithParamInterface<BadRead> {};

TEST_P(LanServerUntrustedTest, IsIgnoredCountedAndNeverRelayed) {
  StartAndBegin(3);
  ASSERT_EQ(table.State.Phase, Phase::PartnerBids);  // the first client's bid is due
  const TableState before = table.State;
  server.Read(Peer(GetParam().Connection), GetParam().Bytes);
  EXPECT_EQ(table.State, before) << GetParam().Why;
  EXPECT_TRUE(wire.Sent.empty()) << GetParam().Why;
  EXPECT_GE(server.IgnoredMessages(), 1) << GetParam().Why;
  EXPECT_TRUE(table.State.GameRunning);
}

INSTANTIATE_TEST_SUITE_P(
    Reads, LanServerUntrustedTest,
    testing::Values(
        BadRead{0, "htg0\x01\x02", "cut short and garbled"}, BadRead{0, "htgx42", "not a number"},
        BadRead{0, "htg142", "no such bid"}, BadRead{1, "htg043", "not this seat's turn"},
        BadRead{1, "htg042", "another client's role digit"},
        BadRead{0, "hhd012", "a card during the bidding"}, BadRead{0, "hshow2", "a client begins"},
        BadRead{0, "hslit2", "a client collects"}, BadRead{0, "s3hello", "another sender's chat"},
        BadRead{3, "htg042", "a connection that never shook hands"},
        BadRead{0, std::string("\xFF\x00\x01htg042", 9), "garbage first"},
        BadRead{0, "qel8525connect1Ann ", "a second handshake"}));

// A two-person game: the client holds seat 2, the server's person seat 4,
// the server's ticks play seats 1 and 3.
class LanServerTwoPersonTest : public LanServerTest {
 protected:
  // Plays on, the client bidding 3 and playing the computer's cards, until
  // the client's turn in the trick.
  void PlayUntilTheClientsTurnInTrick(int trick) {
    StartAndBegin(1);
    TableState& state = table.State;
    for (int step = 0;
         step < 200 && !(state.Phase == Phase::PartnerPlays && state.TrickNo == trick); ++step) {
      if (state.Phase == Phase::PartnerBids) {
        server.Read(Peer(0), "htg032");
      } else if (state.Phase == Phase::PartnerPlays) {
        server.Read(Peer(0), ActionText(ActionKind::Card, ChooseCard(state, 2).Slot, 2));
      } else if (!PersonStep(table, server.Effects())) {
        TableTick(table, server.Effects());
      }
    }
    ASSERT_EQ(state.Phase, Phase::PartnerPlays);
    wire.Sent.clear();
  }
};

// The slots of the seat's hand whose card the rules of play allow now, or refuse.
std::vector<int> Slots(const TableState& state, SeatIndex seat, bool legal) {
  std::vector<int> slots;
  for (int slot = 1; slot <= state.CardsLeft[seat]; ++slot) {
    if ((IllegalCard(state, seat, slot) == Illegal::None) == legal) slots.push_back(slot);
  }
  return slots;
}

TEST_F(LanServerTwoPersonTest, ACardTheRulesRefuseIsIgnoredCountedAndNeverRelayed) {
  PlayUntilTheClientsTurnInTrick(1);
  const std::vector<int> refused = Slots(table.State, 2, false);
  ASSERT_FALSE(refused.empty());
  const TableState before = table.State;
  for (const int slot : refused) server.Read(Peer(0), ActionText(ActionKind::Card, slot, 2));
  EXPECT_EQ(table.State, before);
  EXPECT_TRUE(wire.Sent.empty());
  EXPECT_EQ(server.IgnoredMessages(), static_cast<int>(refused.size()));
  const int legal = Slots(table.State, 2, true).front();
  server.Read(Peer(0), ActionText(ActionKind::Card, legal, 2));
  EXPECT_EQ(table.State.CardsLeft[2], 12);
  EXPECT_EQ(SentTo(0).size(), 0u);  // never back to its sender
}

TEST_F(LanServerTwoPersonTest, ACardFromASlotTheSeatNoLongerHoldsIsIgnored) {
  PlayUntilTheClientsTurnInTrick(2);
  ASSERT_EQ(table.State.CardsLeft[2], 12);
  const TableState before = table.State;
  server.Read(Peer(0), ActionText(ActionKind::Card, 13, 2));
  EXPECT_EQ(table.State, before);
  server.Read(Peer(0), ActionText(ActionKind::Card, Slots(table.State, 2, true).front(), 2));
  EXPECT_EQ(table.State.CardsLeft[2], 11);
}

TEST_F(LanServerTest, AMessageCutBetweenReadsIsCompletedByTheNextReadOfItsConnection) {
  server.Open("Boss");
  const std::string handshake = HandshakeMessage("Ann ");
  server.Read(Peer(0), handshake.substr(0, 7));
  EXPECT_EQ(table.Seating.LastClientSlot, -1);
  server.Read(Peer(0), handshake.substr(7));
  EXPECT_EQ(table.Seating.LastClientSlot, 0);
  server.Read(Peer(1), HandshakeMessage("Bob ").substr(0, 15));
  server.Read(Peer(2), HandshakeMessage("Cid "));
  server.Read(Peer(1), "Bob ");
  EXPECT_EQ(table.Seating.SeatNames[1], "Cid ");  // the later one completed second
  EXPECT_EQ(table.Seating.SeatNames[3], "Bob ");
  server.StartGame();
  ActionButton(table, server.Effects());
  wire.Sent.clear();
  server.Read(Peer(0), "ht");
  server.Read(Peer(0), "g0");
  server.Read(Peer(0), "42h");
  EXPECT_EQ(table.State.Bids[2], 4);
  EXPECT_EQ(SentTo(1), std::vector<std::string>{"htg042"});
  EXPECT_EQ(server.IgnoredMessages(), 0);
}

TEST_F(LanServerTest, LosingAClientDuringTheGameAbortsTheOthersAtOnce) {
  StartAndBegin(3);
  server.PeerClosed(Peer(1));
  EXPECT_EQ(SentTo(0), std::vector<std::string>{"abort"});
  EXPECT_TRUE(SentTo(1).empty());
  EXPECT_EQ(SentTo(2), std::vector<std::string>{"abort"});
  EXPECT_TRUE(wire.Stopped);
  EXPECT_FALSE(table.State.GameRunning);
  EXPECT_TRUE(table.MenuUp);
  EXPECT_TRUE(table.Controls.TimerEnabled);
  EXPECT_EQ(table.Controls.TimerInterval, 20);
  EXPECT_EQ(events.Interruptions, 1);
  EXPECT_TRUE(effects.Saw("sound GameInterrupted"));
  EXPECT_FALSE(server.ChatEnabled());
  EXPECT_EQ(InterruptionText(),
            "One of player has interrupted game!\n\rPress OK for exit to the main menu...");
}

TEST_F(LanServerTest, LosingAClientDuringTheWaitStartsTheSeatingOver) {
  Seat(2);
  server.PeerClosed(Peer(0));
  EXPECT_EQ(SentTo(1).back(), "abort");
  EXPECT_TRUE(wire.Dropped.contains(Peer(1)));
  EXPECT_EQ(table.Seating.LastClientSlot, -1);
  EXPECT_EQ(server.Wait().PlayersConnected, 1);
  EXPECT_FALSE(server.Wait().OkEnabled);
  EXPECT_EQ(events.Interruptions, 0);
  server.Read(Peer(5), HandshakeMessage("Eve "));
  EXPECT_EQ(SentTo(5), std::vector<std::string>{"connect2+2BossEve PC  PC  "});
}

TEST_F(LanServerTest, AfterTheLastHandADisconnectIsSilent) {
  StartAndBegin(1);
  table.State.GameOver = true;
  server.PeerClosed(Peer(0));
  EXPECT_EQ(events.Interruptions, 0);
  EXPECT_TRUE(table.State.GameRunning);
  EXPECT_FALSE(server.ChatEnabled());
}

TEST_F(LanServerTest, AnAbortFromAClientIsIgnored) {
  StartAndBegin(1);
  const TableState before = table.State;
  server.Read(Peer(0), "abort");
  EXPECT_EQ(table.State, before);
  EXPECT_TRUE(wire.Sent.empty());
}

}  // namespace
}  // namespace vantor
