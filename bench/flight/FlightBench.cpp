// Drawing time of the card flight in a window of size 1 (760 x 500): one
// step, a 300-pixel flight at the two fastest speeds (the goal is under
// 150 ms at speed 6), a trick sweep, and the 300-pixel flight at speed 1,
// which must take at least 600 ms. Run under a display (xvfb-run) to include
// the copy to the screen; without one Qt's offscreen platform is used.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <array>
#include <memory>

#include "CardFlight.h"
#include "FlightOverlay.h"
#include "FlyingCard.h"

namespace vantor {
namespace {

class DrawnCards : public FlightCards {
 public:
  explicit DrawnCards(bool classic) : classic_(classic) {}
  QSize CardSize() const override { return {71, 96}; }
  bool ClassicDeck() const override { return classic_; }
  QImage CardPicture(CardCode) const override {
    QImage picture(classic_ ? QSize(69, 94) : QSize(146, 198), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::red);
    painter.drawText(picture.rect(), Qt::AlignCenter, "A");
    return picture;
  }

 private:
  bool classic_;
};

class TableWindow : public QWidget {
 public:
  TableWindow() : cloth_(760, 500, QImage::Format_ARGB32_Premultiplied) {
    QPainter painter(&cloth_);
    painter.fillRect(cloth_.rect(), QColor(0, 128, 0));
    painter.setPen(QColor(0, 100, 0));
    for (int x = 0; x < 760; x += 7) painter.drawLine(x, 0, x, 500);
    setFixedSize(760, 500);
    show();
    QApplication::processEvents();
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, cloth_); }

 private:
  QImage cloth_;
};

struct Stage {
  explicit Stage(int speed, bool classic = true)
      : overlay(&window), cards(classic), flight(overlay, cards, [speed] { return speed; }) {}
  TableWindow window;
  FlightOverlay overlay;
  DrawnCards cards;
  CardFlight flight;
};

const CardCode Ace = *CardFromAscii("As");

void FlightStep(benchmark::State& state) {
  TableWindow window;
  FlightOverlay overlay(&window);
  DrawnCards cards(state.range(0) == 1);
  QImage background = overlay.Grab();
  QImage work = background.copy();
  overlay.Begin(work);
  overlay.Show(work.rect());
  FlyingCard sprite(300, Ace, 296, 371, 200, cards);
  QPainter painter(&work);
  int x = 300;
  for (auto _ : state) {
    x = x == 300 ? 301 : 300;
    overlay.Show(sprite.DrawSprite(painter, background, x, 200));
  }
  painter.end();
  overlay.End();
}
BENCHMARK(FlightStep)->ArgName("classic")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void Flight300(benchmark::State& state) {
  Stage stage(static_cast<int>(state.range(0)));
  for (auto _ : state) stage.flight.FlyCard(100, 200, 400, 230, Ace, true);
}
BENCHMARK(Flight300)
    ->ArgName("speed")
    ->Arg(5)
    ->Arg(6)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Flight300)
    ->ArgName("speed")
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// Four cards from the centre over the left edge, as a trick won by the left seat.
void Sweep(benchmark::State& state) {
  Stage stage(static_cast<int>(state.range(0)));
  const std::array<SweepCard, 4> trick = {
      SweepCard{{269, 202}, {-71, 178}, Ace}, SweepCard{{343, 150}, {-71, 178}, Ace},
      SweepCard{{417, 202}, {-71, 178}, Ace}, SweepCard{{343, 254}, {-71, 178}, Ace}};
  for (auto _ : state) stage.flight.SweepTrick(trick);
}
BENCHMARK(Sweep)->ArgName("speed")->Arg(6)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vantor

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
