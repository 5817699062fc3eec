// Every row of every card-play block, each in a situation where it is the one
// rule that fires. Seat 1 plays throughout; the trick on the table fixes its
// position: at 2 seat 4 led, at 3 the partner (seat 3) led, at 4 seat 2 led.

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <vector>

#include "ChooseCard.h"
#include "PlayTableBuilder.h"
#include "RuleTable.h"

namespace vantor {
namespace {

using testing_support::PlaySpot;
using testing_support::SnapshotOf;

struct Row {
  const char* label;  // the rule expected to fire
  const char* trick;  // lead first
  const char* hand;
  const char* card;  // the card it plays
  const char* voids = "";
};

// ---- Second hand: trick position 1 is seat 4, 3 is seat 2, 4 the partner.

// clang-format off
constexpr Row SecondMax[] = {
    {"1-1", "Qh", "3h Kh Ah", "Ah"},  // the highest, not the cheapest winner
    {"1-2", "Qh", "3h 9h 5c", "3h"},
    {"1-3", "Qh", "5c 4s 9s", "4s"},
    {"1-4", "Qh", "9c 7d 5c", "5c"},
};

constexpr Row SecondMaxLeaderNil[] = {
    {"1-1", "Qh", "3h Kh", "3h"},
    {"1-2", "Qh", "Kh Ah", "Ah"},
    {"1-3", "Qh", "5c 4s 9s", "4s"},
    {"1-4", "Qh", "9c 5d", "5d"},
};

constexpr Row SecondMaxNextNil[] = {
    {"1-1", "Qh", "3h Kh", "3h"},
    {"1-2", "Qh", "3h Kh", "Kh", "3h"},
    {"2-1", "Qh", "5c 9d 4s", "5c"},
    {"2-2", "Qh", "5c 9d 4s 8s", "4s", "3h"},
    {"2-3", "Qh", "9c 5d", "5d", "3h"},
};

constexpr Row SecondMaxPartnerNil[] = {
    {"1-1", "Qh", "3h Kh", "Kh"},
    {"2-1", "Qh", "5c 4s 9s", "4s"},
    {"2-2", "Qh", "9c 5d", "5d"},
    {"2-3", "Qh", "5c 4s 9s", "9s", "4h"},
    {"2-4", "Qh", "9c 5d", "5d", "4h"},
};

constexpr Row SecondMaxOwnNil[] = {
    {"1-1", "Qh", "3h 9h Kh", "9h"},
    {"1-2", "Qh", "Kh Ah", "Kh"},
    {"1-31", "Qh", "5c Kd 4s 9s", "Kd"},
    {"1-31", "Qh", "4s 9s", "4s"},
    {"1-4", "Qh", "5c Kd", "Kd"},
};

constexpr Row SecondMin[] = {
    {"1-1", "Qh", "3h 9h Kh", "9h"},
    {"1-2", "Qh", "Kh Ah", "Kh"},
    {"1-3", "Qh", "5c Kd 4s As", "Kd"},
};

constexpr Row SecondMinPartnerNil[] = {
    {"1-1", "Qh", "3h 9h Kh", "9h"},
    {"1-1", "Qh", "Kh Ah", "Kh"},
    {"1-2", "Qh", "3h 9h Kh", "9h", "4h"},
    {"1-3", "Qh", "Kh Ah", "Kh", "4h"},
    {"1-4", "Qh", "5c 4s 9s", "9s"},
    {"1-5", "Qh", "5c Kd", "Kd"},
};

// ---- Third hand: position 1 is the partner, 2 seat 4, 4 seat 2.

constexpr Row ThirdMaxPartnerWinning[] = {
    {"1-11", "5h 3h", "4h Kh", "Kh"},  // four or more ranks above the partner's card
    {"1-11", "5h 3h", "2h 9h", "9h"},  // exactly four above
    {"1-12", "5h 3h", "2h 7h", "2h"},  // only two above: play low
    {"1-12", "5h 3h", "2h 8h", "2h"},  // three above
    {"1-12", "Qh 3h", "2h 9h", "2h"},
    {"1-2", "9s 3s", "4s Ks", "4s"},
    {"1-3", "5h 3h", "5c 4s 9s", "4s"},
    {"1-4", "5h 3h", "9c 5d", "5d"},
};

constexpr Row ThirdMaxOpponentWinning[] = {
    {"2-1", "5h 9h", "4h Kh", "Kh"},
    {"2-2", "5h Qh", "4h 9h", "4h"},
    {"2-3", "5s 9s", "4s Ks As", "Ks"},
    {"2-4", "5s Qs", "4s 9s", "4s"},
    {"2-5", "5h 9h", "5c 4s 9s", "4s"},
    {"2-6", "5h 9h", "9c 5d", "5d"},
    {"2-7", "5h 4s", "3h Kh", "3h"},
    {"2-8", "5h 8s", "5c 4s Ts As", "Ts"},  // over-ruff with the lowest spade that does it
    {"2-8", "5h Qs", "5c 4s Ts", "5c"},     // cannot over-ruff: throw low
    {"2-9", "5h 8s", "9c 5d", "5d"},
};

constexpr Row ThirdMaxPartnerNilWinning[] = {
    {"1-1", "5h 3h", "2h 7h", "7h"},
    {"1-2", "9h 3h", "2h 7h", "2h"},
    {"1-3", "5h 3h", "5c 4s 9s", "4s"},
    {"1-4", "5h 3h", "9c 5d", "5d"},
};

constexpr Row ThirdMaxPreviousNilWinning[] = {
    {"2-1", "5h 9h", "4h Kh", "4h"},
    {"2-2", "5h 9h", "Th Kh", "Kh"},
    {"2-5", "5h 9h", "5c 4s 9s", "5c"},
    {"2-7", "5h 4s", "3h Kh", "3h"},
    {"2-8", "5h 4s", "5c 9s", "5c"},
};

constexpr Row ThirdNextNil[] = {
    {"1-1", "5h 9h", "4h Kh", "4h"},
};

constexpr Row ThirdMaxNextNilVoid[] = {
    {"1-2", "5h 9h", "9c 5d 2s", "5d"},
};

constexpr Row ThirdMaxOwnNil[] = {
    {"1-1", "Qh 3h", "2h 9h Kh", "9h"},
    {"1-1", "5h 3h", "Th Kh", "Th"},
    {"1-3", "5h 3h", "5c Kd As", "Kd"},
    {"2-1", "5h 9h", "2h 8h Kh", "8h"},
    {"2-2", "5h 9h", "Th Kh", "Th"},
    {"2-5", "5h 9h", "5c Kd As", "Kd"},
    {"2-7", "5h 4s", "3h Kh", "Kh"},
    {"2-8", "5h 4s", "5c Kd", "Kd"},
    {"2-9", "5h 9s", "5c 4s 8s Ts", "8s"},
    {"2-10", "5h 4s", "5c 9s Ts", "5c"},
};

constexpr Row ThirdMin[] = {
    {"1-1", "5h 3h", "2h Kh", "Kh"},
    {"1-2", "9s 3s", "4s Ks", "4s"},
    {"1-3", "5h 3h", "5c Kd As", "Kd"},
    {"2-1", "5h 9h", "2h 8h Kh", "8h"},
    {"2-2", "5h 9h", "Th Kh", "Th"},
    {"2-3", "5s 9s", "2s 8s Ks", "8s"},
    {"2-4", "5s 9s", "Ts Ks", "Ts"},
    {"2-5", "5h 9h", "5c Kd As", "Kd"},
    {"2-7", "5h 4s", "3h Kh", "Kh"},
    {"2-8", "5h 4s", "5c Kd", "Kd"},
};

constexpr Row ThirdMinPartnerNilWinning[] = {
    {"1-1", "5h 3h", "2h 7h Kh", "7h"},
    {"1-2", "9h 3h", "2h 7h", "2h"},
    {"1-3", "5h 3h", "5c 4s 9s", "9s"},
    {"1-4", "5h 3h", "5c Kd", "Kd"},
};

constexpr Row ThirdMinPartnerWinning[] = {
    {"1-1", "Qh 3h", "2h 9h Kh", "9h"},
    {"1-2", "5h 3h", "Th Kh", "Th"},
    {"1-3", "5h 3h", "5c Kd As", "Kd"},
};

constexpr Row ThirdMinOpponentWinning[] = {
    {"2-1", "5h 9h", "2h 8h Kh", "8h"},
    {"2-2", "5h 9h", "Th Kh", "Th"},
    {"2-5", "5h 9h", "5c Kd As", "Kd"},
    {"2-7", "5h 4s", "3h Kh", "Kh"},
    {"2-8", "5h 4s", "5c Kd", "Kd"},
};

constexpr Row ThirdMinNextNilVoid[] = {
    {"1-2", "5h 9h", "5c Kd As", "Kd"},
};

// ---- Fourth hand: position 1 is seat 2, 2 the partner, 3 seat 4.

constexpr Row FourthMaxPartnerWinning[] = {
    {"1-1", "5h Kh 3h", "2h Ah", "2h"},  // low, even holding the ace
    {"1-2", "5h Kh 3h", "9c 5d 4s", "5d"},
};

constexpr Row FourthMaxLeaderWinning[] = {
    {"2-1", "9h 3h 5h", "2h Th Ah", "Th"},
    {"2-2", "Kh 3h 5h", "2h Th", "2h"},
    {"2-3", "9h 3h 5h", "5c 4s 9s", "4s"},
    {"2-4", "9h 3h 5h", "9c 5d", "5d"},
};

constexpr Row FourthMaxPreviousWinning[] = {
    {"3-1", "5h 3h 9h", "2h Th Ah", "Th"},
    {"3-2", "5h 3h Kh", "2h Th", "2h"},
    {"3-3", "5h 3h 9h", "5c 4s 9s", "4s"},
    {"3-4", "5h 3h 9h", "9c 5d", "5d"},
    {"3-5", "5h 3h 4s", "2h Th", "2h"},
    {"3-6", "5h 3h 8s", "5c 4s Ts As", "Ts"},
    {"3-7", "5h 3h Qs", "5c 4s Ts", "5c"},
    {"3-8", "5h 3h 8s", "9c 5d", "5d"},
};

constexpr Row FourthMaxLeaderNilWinning[] = {
    {"2-1", "9h 3h 5h", "2h Th Ah", "2h"},
    {"2-2", "9h 3h 5h", "9c 5d 4s", "5d"},
};

constexpr Row FourthMaxPartnerNilWinning[] = {
    {"1-1", "5h 9h 3h", "2h Th Ah", "Th"},  // take it off the partner as cheaply as possible
    {"1-2", "5h Kh 3h", "2h Th", "2h"},
    {"1-3", "5h 4s 3h", "2h Th", "2h"},
    {"1-4", "5h 9h 3h", "5c 4s 9s", "4s"},
    {"1-5", "5h 9h 3h", "9c 5d", "5d"},
};

constexpr Row FourthMaxPreviousNilWinning[] = {
    {"3-1", "5h 3h 9h", "2h Ah", "2h"},
    {"3-2", "5h 3h 9h", "9c 5d 4s", "5d"},
};

constexpr Row FourthMaxOwnNil[] = {
    {"1-1", "5h Qh 3h", "2h 9h Kh", "9h"},
    {"1-2", "5h 9h 3h", "Th Kh", "Th"},
    {"1-3", "5h 4s 3h", "2h Th", "Th"},
    {"1-4", "5h 9h 3h", "5c Kd As", "Kd"},
    {"2-1", "Qh 3h 5h", "2h 9h Kh", "9h"},
    {"2-2", "5h 3h 2h", "Th Kh", "Th"},
    {"2-3", "Qh 3h 5h", "5c Kd As", "Kd"},
    {"3-1", "5h 3h Qh", "2h 9h Kh", "9h"},
    {"3-2", "5h 3h 9h", "Th Kh", "Th"},
    {"3-3", "5h 3h 9h", "5c Kd As", "Kd"},
};

constexpr Row FourthMinPartnerWinning[] = {
    {"1-1", "5h Kh 3h", "2h Th", "Th"},
    {"1-2", "5h Kh 3h", "Ac 4s 9s", "9s"},  // the highest spade
    {"1-2", "5h Kh 3h", "Ac 5d", "Ac"},     // without spades the highest card
};

constexpr Row FourthMinLeaderWinning[] = {
    {"2-1", "Qh 3h 5h", "2h 9h Kh", "9h"},
    {"2-2", "5h 3h 2h", "Th Kh", "Kh"},  // every heart wins: take it with the biggest
    {"2-3", "Qh 3h 5h", "5c Kd As", "Kd"},
};

constexpr Row FourthMinPreviousWinning[] = {
    {"3-1", "5h 3h Qh", "2h 9h Kh", "9h"},
    {"3-2", "5h 3h 9h", "Th Kh", "Kh"},
    {"3-3", "5h 3h 9h", "5c Kd As", "Kd"},
    {"3-5", "5h 3h 4s", "2h Th", "Th"},
    {"3-6", "5h 3h 9s", "5c 4s 8s Ts", "8s"},
    {"3-7", "5h 3h 4s", "5c 9s Ts", "5c"},
    {"3-8", "5h 3h 8s", "5c Kd", "Kd"},
};

constexpr Row FourthMinOthersNilPartnerWinning[] = {
    {"1-1", "5h Kh 3h", "2h Th", "Th"},
    {"1-2", "5h Kh 3h", "Ac 4s 9s", "9s"},
};

constexpr Row FourthMinOwnNilPartnerWinning[] = {
    {"1-3", "5h Qh 2h", "3h Kh", "3h"},  // the three, under the partner's queen
    {"1-4", "5h 9h 3h", "Th Kh", "Kh"},
    {"1-2", "5h Kh 3h", "Ac 5d", "Ac"},
};

constexpr Row FourthMinNilPreviousWinning[] = {
    {"3-1", "5h 3h Qh", "2h 9h Kh", "9h"},
    {"3-2", "5h 3h 9h", "Th Kh", "Kh"},
    {"3-3", "5h 3h 9h", "5c Kd As", "Kd"},
};

struct BlockCase {
  const char* block;
  PlayMode mode;
  std::vector<int> nilPositions;  // players at these trick positions bid nil and took nothing
  std::vector<std::span<const Row>> groups;
};

const std::vector<BlockCase>& BlockCases() {
  using enum PlayMode;
  static const std::vector<BlockCase> cases = {
      {"2max0000-", Max, {}, {SecondMax}},
      {"2max1000-", Max, {1}, {SecondMaxLeaderNil}},
      {"2max0010-", Max, {3}, {SecondMaxNextNil}},
      {"2max0001-", Max, {4}, {SecondMaxPartnerNil}},
      {"2max0100-", Max, {2}, {SecondMaxOwnNil}},
      {"2min0000-", Min, {}, {SecondMin}},
      {"2min1000-", Min, {1}, {SecondMin}},
      {"2min0100-", Min, {2}, {SecondMin}},
      {"2min0010-", Min, {3}, {SecondMin}},
      {"2min0001-", Min, {4}, {SecondMinPartnerNil}},

      {"3max0000-", Max, {}, {ThirdMaxPartnerWinning, ThirdMaxOpponentWinning}},
      {"3max1000-", Max, {1}, {ThirdMaxPartnerNilWinning, ThirdMaxOpponentWinning}},
      {"3max0100-", Max, {2}, {ThirdMaxPartnerWinning, ThirdMaxPreviousNilWinning}},
      {"3max0001-", Max, {4}, {ThirdNextNil, ThirdMaxNextNilVoid}},
      {"3max0010-", Max, {3}, {ThirdMaxOwnNil}},
      {"3min0000-", Min, {}, {ThirdMin}},
      {"3min1000-", Min, {1}, {ThirdMinPartnerNilWinning, ThirdMinOpponentWinning}},
      {"3min0100-", Min, {2}, {ThirdMinPartnerWinning, ThirdMinOpponentWinning}},
      {"3min0010-", Min, {3}, {ThirdMinPartnerWinning, ThirdMinOpponentWinning}},
      {"3min0001-", Min, {4}, {ThirdNextNil, ThirdMinNextNilVoid}},

      {"4max0000-", Max, {}, {FourthMaxPartnerWinning, FourthMaxLeaderWinning, FourthMaxPreviousWinning}},
      {"4max1000-", Max, {1}, {FourthMaxPartnerWinning, FourthMaxLeaderNilWinning, FourthMaxPreviousWinning}},
      {"4max0100-", Max, {2}, {FourthMaxPartnerNilWinning, FourthMaxLeaderWinning, FourthMaxPreviousWinning}},
      {"4max0010-", Max, {3}, {FourthMaxPartnerWinning, FourthMaxLeaderWinning, FourthMaxPreviousNilWinning}},
      {"4max0001-", Max, {4}, {FourthMaxOwnNil}},
      {"4min0000-", Min, {}, {FourthMinPartnerWinning, FourthMinLeaderWinning, FourthMinPreviousWinning}},
      {"4min1111-", Min, {1}, {FourthMinOthersNilPartnerWinning, FourthMinLeaderWinning, FourthMinNilPreviousWinning}},
      {"4min1111-", Min, {4}, {FourthMinOwnNilPartnerWinning}},
  };
  return cases;
}
// clang-format on

// Max: everybody still short of a bid of 3. Min: every bid of 1 made.
PlaySpot SpotFor(const BlockCase& block, const Row& row) {
  PlaySpot spot;
  spot.Trick = row.trick;
  spot.Hand = row.hand;
  spot.Voids = row.voids;
  std::array<int, 4> bids;
  std::array<int, 4> tricks;
  bids.fill(block.mode == PlayMode::Max ? 3 : 1);
  tricks.fill(block.mode == PlayMode::Max ? 0 : 1);
  const int position = static_cast<int>(SnapshotOf(spot).Trick.size()) + 1;
  for (const int k : block.nilPositions) {
    const int seat = ((1 - position + k - 1) % 4 + 4) % 4 + 1;
    bids[static_cast<std::size_t>(seat - 1)] = 0;
    tricks[static_cast<std::size_t>(seat - 1)] = 0;
  }
  auto text = [](const std::array<int, 4>& numbers) {
    return std::to_string(numbers[0]) + " " + std::to_string(numbers[1]) + " " +
           std::to_string(numbers[2]) + " " + std::to_string(numbers[3]);
  };
  spot.Bids = text(bids);
  spot.Tricks = text(tricks);
  return spot;
}

struct BlockRow {
  const BlockCase* block;
  const Row* row;
};

void PrintTo(const BlockRow& c, std::ostream* out) {
  *out << c.block->block << c.row->label << " with " << c.row->hand << " to " << c.row->trick;
}

std::vector<BlockRow> AllBlockRows() {
  std::vector<BlockRow> rows;
  for (const BlockCase& block : BlockCases()) {
    for (const std::span<const Row> group : block.groups) {
      for (const Row& row : group) rows.push_back({&block, &row});
    }
  }
  return rows;
}

class RuleRowTest : public testing::TestWithParam<BlockRow> {};

TEST_P(RuleRowTest, OnlyItsRuleFiresAndPlaysItsCard) {
  const auto [block, row] = GetParam();
  const TableState table = TableOf(SnapshotOf(SpotFor(*block, *row)));
  const CardChoice choice = ChooseCard(table, 1);
  EXPECT_EQ(ToAscii(table.Hands[1][choice.Slot]), row->card);
  EXPECT_EQ(choice.Trace, std::string(block->block) + row->label + "  :  ");
}

INSTANTIATE_TEST_SUITE_P(EveryBlock, RuleRowTest, testing::ValuesIn(AllBlockRows()));

// The cases above cover every row of every block the game plays by.
TEST(RuleRows, EveryRowOfEveryBlockHasACase) {
  std::map<std::string, std::map<std::string, int>> casesByBlock;
  for (const BlockRow& c : AllBlockRows()) ++casesByBlock[c.block->block][c.row->label];
  for (const auto blocks : {SecondHandBlocks(), ThirdHandBlocks(), FourthHandBlocks()}) {
    for (const rules::Block& block : blocks) {
      std::map<std::string, int> rowsByLabel;
      for (const rules::Rules group : block.Groups) {
        for (const rules::Rule& rule : group) ++rowsByLabel[std::string(rule.Label)];
      }
      for (const auto& [label, count] : rowsByLabel) {
        EXPECT_GE(casesByBlock[std::string(block.Label)][label], count)
            << block.Label << " row " << label;
      }
    }
  }
}

}  // namespace
}  // namespace vantor
