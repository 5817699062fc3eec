#include <benchmark/benchmark.h>

#include "Deck.h"
#include "SelfPlay.h"

namespace vantor {
namespace {

class SeededEffects : public TableEffects {
 public:
  std::uint32_t Seed = 1;
  std::uint32_t ShuffleSeed() override { return Seed++; }
};

// One whole game through the phase machine, as the simulator plays it.
void BM_WholeGame(benchmark::State& run) {
  SeededEffects effects;
  for (auto _ : run) {
    Table table;
    PlayWholeGame(table, effects);
    benchmark::DoNotOptimize(table.State.TeamScore);
  }
}
BENCHMARK(BM_WholeGame);

void BM_ShuffleAndDeal(benchmark::State& run) {
  TableState state;
  std::uint32_t seed = 1;
  for (auto _ : run) {
    ResetHands(state);
    ShuffleDeck(state, seed++);
    DealHands(state, 1);
    benchmark::DoNotOptimize(state.Hands);
  }
}
BENCHMARK(BM_ShuffleAndDeal);

}  // namespace
}  // namespace vantor
