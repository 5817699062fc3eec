#include <gtest/gtest.h>

#include "Deck.h"
#include "LanFakes.h"
#include "LanMessages.h"
#include "UnfinishedMessage.h"

namespace vantor {
namespace {

using testing_support::ActionText;

RoleNames Names() {
  RoleNames names;
  names[1] = "Boss";
  names[2] = "Ann ";
  names[3] = "PC  ";
  names[4] = "Zed ";
  return names;
}

struct Built {
  std::string Message;
  std::string Text;
};

TEST(LanMessagesTest, EveryMessageHasItsTextAndLength) {
  const std::vector<Built> cases = {
      {HandshakeMessage(WireName("Ann")), "qel8525connect1Ann "},
      {SeatAssignmentMessage(3, Names()), "connect2+3BossAnn PC  Zed "},
      {ClientsSeatedMessage(3, Names()), "connect3+BossAnn PC  Zed "},
      {ClientsSeatedMessage(4, Names()), "connect4+BossAnn PC  Zed "},
      {ActionText(ActionKind::Begin, 0, 1), "hshow1"},
      {ActionText(ActionKind::TrickCollected, 0, 1), "hslit1"},
      {ActionText(ActionKind::Bid, 7, 2), "htg072"},
      {ActionText(ActionKind::Bid, 11, 1), "htg111"},
      {ActionText(ActionKind::Bid, 0, 3), "htg003"},
      {ActionText(ActionKind::Bid, 13, 4), "htg134"},
      {ActionText(ActionKind::Card, 5, 2), "hhd052"},
      {ChatMessage(2, "hello"), "s2hello"},
      {ChatMessage(1, "a line of more than fifteen"), "s1a line of more "},
      {std::string(AbortMessage), "abort"},
  };
  for (const Built& c : cases) EXPECT_EQ(c.Message, c.Text);
  EXPECT_EQ(cases[0].Message.size(), 19u);
  EXPECT_EQ(cases[1].Message.size(), 26u);
  EXPECT_EQ(cases[2].Message.size(), 25u);
}

TEST(LanMessagesTest, NamesTravelAsFourCharactersOfCodePage1251) {
  EXPECT_EQ(WireName("Jo"), "Jo  ");
  EXPECT_EQ(WireName("Alexander"), "Alex");
  EXPECT_EQ(WireName("Иван Петров"), "\xC8\xE2\xE0\xED");
  EXPECT_EQ(WireToDisplay("\xC8\xE2\xE0\xED"), "Иван");
  EXPECT_EQ(WireToDisplay("a\nb\x7F"), "a b ");
}

TEST(LanMessagesTest, ADealCarriesTheDeckInDealOrderAndComesBackWhole) {
  TableState state;
  ShuffleDeck(state, 99);
  const std::string message = DealMessage(state);
  ASSERT_EQ(message.size(), 209u);
  EXPECT_EQ(message[0], 'b');
  EXPECT_EQ(static_cast<unsigned char>(message[1]), state.Deck[1].Rank);
  EXPECT_EQ(static_cast<unsigned char>(message[2]), state.Deck[1].Suit);
  const std::string firstRank = {static_cast<char>('0' + state.DeckRanks[1] / 10),
                                 static_cast<char>('0' + state.DeckRanks[1] % 10)};
  EXPECT_EQ(message.substr(105, 2), firstRank);
  const auto deck = ParseDeal(message);
  ASSERT_TRUE(deck);
  EXPECT_EQ(*deck, state.Deck);
}

TEST(LanMessagesTest, ADealThatIsNoFullDeckIsRefused) {
  TableState state;
  ShuffleDeck(state, 5);
  const std::string good = DealMessage(state);
  std::string twice = good;
  twice[3] = good[1];
  twice[4] = good[2];
  twice.replace(107, 2, good.substr(105, 2));
  std::string wrongRank = good;
  wrongRank[105] = wrongRank[105] == '0' ? '1' : '0';
  std::string unknownCard = good;
  unknownCard[2] = 'x';
  std::string letterRank = good;
  letterRank[106] = 'x';
  for (const std::string& bad : {twice, wrongRank, unknownCard, letterRank, good.substr(0, 208)}) {
    EXPECT_FALSE(ParseDeal(bad));
  }
}

struct ActionCase {
  std::string Bytes;
  bool Valid;
  ActionKind Kind;
  int Value;
  int Sender;
};

class ParseActionTest : public testing::TestWithParam<ActionCase> {};

TEST_P(ParseActionTest, ReadsEveryFieldOrNothing) {
  const ActionCase& c = GetParam();
  const std::optional<PeerAction> action = ParseAction(c.Bytes);
  ASSERT_EQ(action.has_value(), c.Valid) << c.Bytes;
  if (!c.Valid) return;
  EXPECT_EQ(action->Kind, c.Kind);
  EXPECT_EQ(action->Value, c.Value);
  EXPECT_EQ(action->Sender, c.Sender);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ParseActionTest,
    testing::Values(ActionCase{"htg003", true, ActionKind::Bid, 0, 3},
                    ActionCase{"htg132", true, ActionKind::Bid, 13, 2},
                    ActionCase{"hhd131", true, ActionKind::Card, 13, 1},
                    ActionCase{"hshow1", true, ActionKind::Begin, 0, 1},
                    ActionCase{"hslit1", true, ActionKind::TrickCollected, 0, 1},
                    ActionCase{"htg142", false, {}, 0, 0},  // no bid above 13
                    ActionCase{"htg 52", false, {}, 0, 0},  // not a number
                    ActionCase{"htg-12", false, {}, 0, 0},
                    ActionCase{"hhd002", false, {}, 0, 0},  // no slot 0
                    ActionCase{"hhd142", false, {}, 0, 0},  // no slot 14
                    ActionCase{"htg055", false, {}, 0, 0},  // no role 5
                    ActionCase{"htg050", false, {}, 0, 0}, ActionCase{"hshowx", false, {}, 0, 0},
                    ActionCase{"hxx052", false, {}, 0, 0}, ActionCase{"htg05", false, {}, 0, 0}));

TEST(LanMessagesTest, EveryActionThatTravelsComesBackAsItWasSent) {
  const GameAction sent[] = {{ActionKind::Bid, 0},  {ActionKind::Bid, 13},
                             {ActionKind::Card, 1}, {ActionKind::Card, 13},
                             {ActionKind::Begin},   {ActionKind::TrickCollected}};
  for (const GameAction& action : sent) {
    const std::optional<PeerAction> back = ParseAction(ActionMessage(action, 4).value());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(static_cast<const GameAction&>(*back), action);
    EXPECT_EQ(back->Sender, 4);
  }
  // A deal has its own message; a tournament's request for the next hand never travels in a LAN
  // game.
  EXPECT_FALSE(ActionMessage({ActionKind::Deal}, 1));
  EXPECT_FALSE(ActionMessage({ActionKind::NextHand}, 1));
}

std::vector<WireKind> Kinds(std::string_view read) {
  std::vector<WireKind> kinds;
  for (const WirePiece& piece : SplitRead(read)) kinds.push_back(piece.Kind);
  return kinds;
}

TEST(SplitReadTest, SeveralMessagesInOneReadComeApartInOrder) {
  using enum WireKind;
  TableState state;
  ShuffleDeck(state, 1);
  const std::string deal = DealMessage(state);
  EXPECT_EQ(Kinds("htg053htg073"), (std::vector{Action, Action}));
  EXPECT_EQ(Kinds(deal + "hshow1"), (std::vector{Deal, Action}));
  EXPECT_EQ(Kinds("connect2+2BossAnn PC  PC  " + deal), (std::vector{SeatAssignment, Deal}));
  EXPECT_EQ(Kinds("hhd011abort"), (std::vector{Action, Abort}));
  EXPECT_EQ(Kinds("s2hi therehhd052hslit1"), (std::vector{Chat, Action, Action}));
  EXPECT_EQ(SplitRead("s2hi therehhd052")[0].Bytes, "s2hi there");
  // A full chat line ends at its fifteenth character, whatever follows.
  EXPECT_EQ(Kinds("s3abcdefghijklmnoabort"), (std::vector{Chat, Abort}));
  EXPECT_EQ(Kinds("s4htg052"), (std::vector{Chat}));
}

TEST(SplitReadTest, ShortAndUnknownReadsAreMarked) {
  using enum WireKind;
  EXPECT_EQ(Kinds("htg0"), (std::vector{TooShort}));
  EXPECT_EQ(Kinds("htg052htg"), (std::vector{Action, TooShort}));
  EXPECT_EQ(Kinds("conn"), (std::vector{TooShort}));
  EXPECT_EQ(Kinds("b123"), (std::vector{TooShort}));
  EXPECT_EQ(Kinds("s"), (std::vector{TooShort}));
  EXPECT_EQ(Kinds("xyzhtg052"), (std::vector{Unknown}));
  EXPECT_EQ(Kinds("htg052?!"), (std::vector{Action, Unknown}));
}

// Each read of one connection, the messages it completes and what is kept after it.
struct ReadStep {
  std::string Read;
  std::vector<WireKind> Kinds;
  std::size_t Kept;
};

TEST(UnfinishedMessageTest, ACutMessageIsKeptUntilTheNextReadCompletesIt) {
  using enum WireKind;
  TableState state;
  ShuffleDeck(state, 1);
  const std::string deal = DealMessage(state);
  const std::vector<std::vector<ReadStep>> connections = {
      {{"htg0", {}, 4}, {"52hhd", {Action}, 3}, {"011abort", {Action, Abort}, 0}},
      {{"s", {}, 1}, {"2hi", {Chat}, 0}},
      {{deal.substr(0, 100), {}, 100},
       {deal.substr(100, 100), {}, 200},
       {deal.substr(200) + "hsh", {Deal}, 3},
       {"ow1", {Action}, 0}},
      // Nothing longer than the longest message is ever kept: a cut deal of
      // garbage ends as a whole (malformed) deal.
      {{"b" + std::string(150, 'x'), {}, 151}, {std::string(150, 'x'), {Deal, Unknown}, 0}},
      {{"xyz", {Unknown}, 0}, {"conn", {}, 4}, {"ect9", {Unknown}, 0}},
  };
  for (const std::vector<ReadStep>& steps : connections) {
    UnfinishedMessage unfinished;
    for (const ReadStep& step : steps) {
      const std::string joined = unfinished.Joined(step.Read);
      std::vector<WireKind> kinds;
      for (const WirePiece& piece : unfinished.Split(joined)) kinds.push_back(piece.Kind);
      EXPECT_EQ(kinds, step.Kinds) << step.Read;
      EXPECT_EQ(unfinished.Kept(), step.Kept) << step.Read;
      EXPECT_LT(unfinished.Kept(), static_cast<std::size_t>(DealLength));
    }
  }
}

TEST(ParseMessagesTest, SeatMessagesGiveTheRoleAndTheNames) {
  const auto assignment = ParseSeatAssignment(SeatAssignmentMessage(4, Names()));
  ASSERT_TRUE(assignment);
  EXPECT_EQ(assignment->Role, 4);
  EXPECT_EQ(assignment->Names, Names());
  const auto seated = ParseClientsSeated(ClientsSeatedMessage(3, Names()));
  ASSERT_TRUE(seated);
  EXPECT_EQ(seated->Role, 3);
  EXPECT_EQ(seated->Names[2], "Ann ");
  EXPECT_FALSE(ParseSeatAssignment("connect2+1BossAnn PC  Zed "));
  EXPECT_FALSE(ParseSeatAssignment("connect2+xBossAnn PC  Zed "));
  EXPECT_FALSE(ParseClientsSeated("connect3-BossAnn PC  Zed "));
  EXPECT_EQ(ParseHandshake("qel8525connect1Ann "), "Ann ");
  EXPECT_FALSE(ParseHandshake("qel8625connect1Ann "));  // another game
  EXPECT_FALSE(ParseHandshake("qel8524connect1Ann "));
}

TEST(ParseMessagesTest, AChatLineNeedsASenderAndText) {
  const auto chat = ParseChat("s3hello");
  ASSERT_TRUE(chat);
  EXPECT_EQ(chat->Sender, 3);
  EXPECT_EQ(chat->Text, "hello");
  EXPECT_EQ(ParseChat("s1\xEF\xF0\xE8\xE2\xE5\xF2")->Text, "привет");
  EXPECT_FALSE(ParseChat("s3"));
  EXPECT_FALSE(ParseChat("s5hello"));
  EXPECT_FALSE(ParseChat("sxhello"));
}

}  // namespace
}  // namespace vantor
