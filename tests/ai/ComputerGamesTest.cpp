#include <gtest/gtest.h>

#include <stdexcept>

#include "Bidding.h"
#include "ChooseCard.h"
#include "Hand.h"
#include "SelfPlay.h"

namespace vantor {
namespace {

// Watches whole games through the real phase machine. For every card played
// it rebuilds the table as it stood just before the card left the hand, and
// asks whether the card was legal there and whether it is the computer's choice.
class CardWitness : public TableEffects {
 public:
  explicit CardWitness(const TableState& state) : state_(state) {}

  std::uint32_t Seed = 1;
  int Cards = 0;
  std::vector<std::string> Faults;

  std::uint32_t ShuffleSeed() override { return Seed++; }

  void BidShown(SeatIndex seat) override {
    const int bid = state_.Bids[seat];
    if (bid < 0 || bid > 13)
      Faults.push_back("seat " + std::to_string(seat) + " bid " + std::to_string(bid));
    // The person's chair bids through the dialog, which holds the partnership to its limits.
    if (seat == 4 && !BidAllowed(state_.Bids[2], bid)) {
      Faults.push_back("the dialog never offers " + std::to_string(bid) + " beside " +
                       std::to_string(state_.Bids[2]));
    }
  }

  void CardPlayed(SeatIndex seat, int /*slot*/, int position) override {
    ++Cards;
    const CardCode card = state_.TrickCards[position];
    const TableState before = TableBefore(seat, position);
    int slot = 1;
    while (before.Hands[seat][slot] != card) ++slot;
    const int reason = IllegalCard(before, seat, slot);
    const CardChoice choice = ChooseCard(before, seat);
    const std::string where = "seat " + std::to_string(seat) + " with " + ToAscii(card) +
                              " on trick " + std::to_string(before.TrickNo) + ", game seed " +
                              std::to_string(Seed - 1);
    if (reason != Illegal::None)
      Faults.push_back("illegal (" + std::to_string(reason) + ") " + where);
    if (choice.Slot != slot) Faults.push_back("not the computer's card: " + where);
    if (!choice.Trace.ends_with("  :  "))
      Faults.push_back("trace \"" + choice.Trace + "\": " + where);
  }

 private:
  TableState TableBefore(SeatIndex seat, int position) const {
    TableState before = state_;
    const int slot = before.CardsLeft[seat] + 1;
    before.Hands[seat][slot] = before.TrickCards[position];
    before.HandRanks[seat][slot] = before.TrickRanks[position];
    SortHand(before, seat);
    before.TrickCards[position] = EmptyCard;
    before.TrickRanks[position] = NoRank;
    if (position == 1) before.LedSuit = SuitChar::None;
    return before;
  }

  const TableState& state_;
};

TEST(ComputerGames, EveryCardIsLegalAndTheComputersChoice) {
  constexpr int Games = 300;
  Table table;
  CardWitness witness(table.State);
  for (int game = 0; game < Games; ++game) {
    try {
      PlayWholeGame(table, witness);
    } catch (const std::logic_error& error) {
      ADD_FAILURE() << error.what();
      break;
    }
  }
  EXPECT_GT(witness.Cards, Games * 52 * 5);
  EXPECT_TRUE(witness.Faults.empty())
      << witness.Faults.size()
      << " faults, the first: " << (witness.Faults.empty() ? "" : witness.Faults.front());
}

}  // namespace
}  // namespace vantor
