// Loading a deck and drawing one card in each mode: a card is drawn for
// every slot of every hand at each redraw, and the scaled modes resample it
// at draw time.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>

#include "CardPictures.h"
#include "ResizePicture.h"

namespace {

using namespace vantor;
using namespace vantor::pictures;

void LoadBuiltInDeck(benchmark::State& state) {
  CardPictures cards;
  cards.SetWindowFactor(state.range(0) / 10.0);
  for (auto _ : state) benchmark::DoNotOptimize(cards.LoadDeck());
}
BENCHMARK(LoadBuiltInDeck)->Arg(10)->Arg(17)->Arg(20);

void DrawOneCard(benchmark::State& state) {
  CardPictures cards;
  cards.SetWindowFactor(state.range(0) / 10.0);
  cards.LoadDeck();
  QImage window(1520, 1000, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&window);
  const CardCode king{RankChar::King, SuitChar::Hearts};
  for (auto _ : state) cards.DrawCard(painter, 100, 100, king);
}
BENCHMARK(DrawOneCard)->Arg(10)->Arg(17)->Arg(20);

void ResizeBigCard(benchmark::State& state) {
  QImage card(146, 198, QImage::Format_ARGB32_Premultiplied);
  card.fill(Qt::white);
  for (auto _ : state) benchmark::DoNotOptimize(ResizePicture(card, 121, 163));
}
BENCHMARK(ResizeBigCard);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
