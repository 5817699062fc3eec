#include <benchmark/benchmark.h>

#include <vector>

#include "Bidding.h"
#include "ChooseCard.h"
#include "ExpertPlayer.h"
#include "HandFlow.h"
#include "Scoring.h"
#include "TrickPlay.h"

namespace vantor {
namespace {

class SeededEffects : public TableEffects {
 public:
  std::uint32_t Seed = 1;
  std::uint32_t ShuffleSeed() override { return Seed++; }
};

// One hand with four computer seats, through the game's own routines: the
// deal, four bids, 52 cards, 13 collections and the score. `decided` sees
// the table before every card.
template <typename BeforeCard>
void PlayComputerHand(Table& table, TableEffects& effects, BeforeCard decided) {
  TableState& state = table.State;
  NewHand(table, effects, true);
  for (int turn = 0; turn < SeatCount; ++turn) {
    BidTurn(table, effects, BiddingSeat(state.Phase), NotBid, false);
    AdvanceBidder(table, effects);
  }
  state.Leader = state.FirstBidder;
  state.Phase = PlayingPhase(state.FirstBidder);
  for (int card = 0; card < DeckSize; ++card) {
    const SeatIndex seat = PlayingSeat(state.Phase);
    decided(state);
    PlayCard(table, effects, seat, ChooseCard(state, seat).Slot, false);
    if (state.TrickPosition == 5) CollectTrick(table, effects);
  }
  benchmark::DoNotOptimize(ScoreTheHand(state));
}

void BM_WholeHandOfFourComputers(benchmark::State& run) {
  SeededEffects effects;
  Table table;
  NewHand(table, effects, false);
  for (auto _ : run) {
    PlayComputerHand(table, effects, [](const TableState&) {});
    if (IsGameOver(table.State.TeamScore)) NewHand(table, effects, false);
  }
  run.SetItemsProcessed(run.iterations());
}
BENCHMARK(BM_WholeHandOfFourComputers);

// Tables met before real cards, replayed one after another.
std::vector<TableState> DecisionTables() {
  constexpr int Hands = 100;
  SeededEffects effects;
  Table table;
  NewHand(table, effects, false);
  std::vector<TableState> tables;
  for (int hand = 0; hand < Hands; ++hand) {
    PlayComputerHand(table, effects,
                     [&tables](const TableState& state) { tables.push_back(state); });
  }
  return tables;
}

void BM_ChooseCard(benchmark::State& run) {
  const std::vector<TableState> tables = DecisionTables();
  std::size_t next = 0;
  for (auto _ : run) {
    const TableState& state = tables[next];
    benchmark::DoNotOptimize(ChooseCard(state, PlayingSeat(state.Phase)));
    next = (next + 1) % tables.size();
  }
  run.SetItemsProcessed(run.iterations());
}
BENCHMARK(BM_ChooseCard);

// One expert decision with the default budget, at the trick given, over the
// decisions of that trick in a hundred hands.
void BM_ExpertCard(benchmark::State& run) {
  std::vector<TableState> tables;
  for (const TableState& state : DecisionTables()) {
    if (state.TrickNo == run.range(0)) tables.push_back(state);
  }
  const ExpertBudget budget;
  std::size_t next = 0;
  for (auto _ : run) {
    const TableState& state = tables[next];
    benchmark::DoNotOptimize(ExpertCard(state, PlayingSeat(state.Phase), budget));
    next = (next + 1) % tables.size();
  }
  run.SetItemsProcessed(run.iterations());
}
BENCHMARK(BM_ExpertCard)->Arg(1)->Arg(6)->Arg(11)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantor
