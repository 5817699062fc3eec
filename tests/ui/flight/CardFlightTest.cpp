#include <gtest/gtest.h>

#include <numeric>
#include <tuple>

#include "CardFlight.h"
#include "FlightFakes.h"

namespace vantor {
namespace {

using testing_support::PatternBackground;
using testing_support::PatternCards;
using testing_support::RecordingScreen;

const CardCode AceOfSpades = *CardFromAscii("As");
const CardCode TwoOfHearts = *CardFromAscii("2h");

// The smallest rectangle holding every pixel where the screen differs from the background.
QRect Changed(const QImage& shown, const QImage& background) {
  QRect box;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) != background.pixel(x, y)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// A small window with a patterned table; pauses are counted, not slept.
class FlightFixture {
 public:
  explicit FlightFixture(bool classic, QSize window = {400, 260})
      : background(PatternBackground(window)), screen(background), cards(classic) {
    flight.SetSleep([this](int ms) { pauses.push_back(ms); });
  }

  int TotalPause() const { return std::accumulate(pauses.begin(), pauses.end(), 0); }

  QImage background;
  RecordingScreen screen;
  PatternCards cards;
  int speed = 5;
  std::vector<int> pauses;
  CardFlight flight{screen, cards, [this] { return speed; }};
};

class FlightFrames : public ::testing::TestWithParam<std::tuple<bool, int>> {
 protected:
  FlightFrames() : f(std::get<0>(GetParam())) { f.speed = std::get<1>(GetParam()); }
  FlightFixture f;
};

// At every frame the screen shows the table plus one card and nothing else:
// each step erased what the last one drew. On arrival the card is taken off
// again, since the game draws it at its place itself.
TEST_P(FlightFrames, CardMovesWithoutTrailAndLeavesTheTableAsItWas) {
  const QSize card = f.cards.CardSize();
  QRect last;
  int frames = 0;
  f.screen.AfterShow = [&] {
    if (!f.flight.FlightActive()) return;
    const QRect changed = Changed(f.screen.Shown(), f.background);
    if (changed.isEmpty()) return;  // the card has just been taken off
    ++frames;
    EXPECT_LE(changed.width(), card.width());
    EXPECT_LE(changed.height(), card.height());
    if (!last.isNull()) {
      EXPECT_LE(std::abs(changed.x() - last.x()), 2);
      EXPECT_LE(std::abs(changed.y() - last.y()), 2);
    }
    last = changed;
  };
  f.flight.FlyCard(20, 140, 230, 12, AceOfSpades, true);
  EXPECT_GT(frames, 200);
  EXPECT_EQ(last.topLeft(), QPoint(230, 12));
  EXPECT_EQ(f.screen.Shown(), f.background);
  for (const QRect& rect : f.screen.Rects()) {
    EXPECT_LE(rect.width(), card.width() + 4);
    EXPECT_LE(rect.height(), card.height() + 4);
  }
}

// Without restoring, the card stays where it landed.
TEST_P(FlightFrames, CardStaysAtItsEndUnlessRestored) {
  const QSize card = f.cards.CardSize();
  f.flight.FlyCard(300, 150, 40, 20, AceOfSpades, false);
  EXPECT_EQ(Changed(f.screen.Shown(), f.background), QRect(QPoint(40, 20), card));
}

INSTANTIATE_TEST_SUITE_P(DecksAndSpeeds, FlightFrames,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(1, 5, 6)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) ? "Classic" : "Scalable") +
                                  "Speed" + std::to_string(std::get<1>(info.param));
                         });

// The classic card: a black frame, the picture inside it, and the table
// showing through the rounded corners.
TEST(ClassicSprite, FramesThePictureAndRoundsTheCorners) {
  FlightFixture f(true);
  f.flight.FlyCard(100, 100, 20, 30, AceOfSpades, false);
  const QImage& shown = f.screen.Shown();
  const QImage picture = f.cards.CardPicture(AceOfSpades);
  const QPoint at(20, 30);
  for (const QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(70, 0),
                              QPoint(69, 0), QPoint(70, 95), QPoint(0, 95), QPoint(0, 94)}) {
    EXPECT_EQ(shown.pixel(at + corner), f.background.pixel(at + corner))
        << corner.x() << "," << corner.y();
  }
  for (const QPoint frame : {QPoint(0, 10), QPoint(35, 0), QPoint(70, 50), QPoint(35, 95)}) {
    EXPECT_EQ(shown.pixel(at + frame), qRgb(0, 0, 0)) << frame.x() << "," << frame.y();
  }
  EXPECT_EQ(shown.pixel(at + QPoint(1, 1)), picture.pixel(0, 0));
  EXPECT_EQ(shown.pixel(at + QPoint(69, 94)), picture.pixel(68, 93));
}

struct SpeedCase {
  int Speed;
  int Pauses;
  int Milliseconds;
};

class FlightSpeeds : public ::testing::TestWithParam<SpeedCase> {};

// A flight of 300 pixels: speed 1 waits at least 600 ms, 5 and 6 never wait.
TEST_P(FlightSpeeds, PauseAfterDrawnSteps) {
  FlightFixture f(true, {460, 200});
  f.speed = GetParam().Speed;
  f.flight.FlyCard(10, 50, 310, 50, AceOfSpades, true);
  EXPECT_EQ(static_cast<int>(f.pauses.size()), GetParam().Pauses);
  EXPECT_EQ(f.TotalPause(), GetParam().Milliseconds);
}

INSTANTIATE_TEST_SUITE_P(Table, FlightSpeeds,
                         ::testing::Values(SpeedCase{1, 300, 600}, SpeedCase{2, 300, 300},
                                           SpeedCase{3, 150, 150}, SpeedCase{4, 100, 100},
                                           SpeedCase{5, 0, 0}, SpeedCase{6, 0, 0}),
                         [](const auto& info) {
                           return "Speed" + std::to_string(info.param.Speed);
                         });

// Speeds 3 and 4 count steps across motions: short flights and sweeps still
// pause on every second or third step overall.
TEST(FlightSpeeds, StepCounterRunsOnAcrossFlightsAndSweeps) {
  FlightFixture f(true);
  f.speed = 4;
  f.flight.FlyCard(10, 10, 12, 10, AceOfSpades, true);  // steps 1 and 2
  EXPECT_TRUE(f.pauses.empty());
  const SweepCard card{{50, 50}, {51, 50}, AceOfSpades};
  f.flight.SweepTrick({&card, 1});  // step 3
  EXPECT_EQ(f.pauses, std::vector<int>{1});
  f.flight.FlyCard(10, 10, 10, 13, AceOfSpades, true);  // steps 4, 5, 6
  EXPECT_EQ(f.pauses, (std::vector<int>{1, 1}));
}

// The fastest speed leaves out the drawing of the first step.
TEST(FlightSpeeds, FastestSkipsTheFirstStep) {
  FlightFixture f(true);
  f.speed = 5;
  f.flight.FlyCard(10, 10, 40, 10, AceOfSpades, true);
  const auto atFive = f.screen.Rects().size();
  FlightFixture g(true);
  g.speed = 6;
  g.flight.FlyCard(10, 10, 40, 10, AceOfSpades, true);
  EXPECT_EQ(g.screen.Rects().size(), atFive - 1);
}

TEST(CardFlight, BackgroundLivesOnlyDuringTheMotion) {
  FlightFixture f(false);
  bool activeWhileShown = true;
  bool backgroundWhileShown = true;
  f.screen.AfterShow = [&] {
    activeWhileShown = activeWhileShown && f.flight.FlightActive();
    backgroundWhileShown = backgroundWhileShown && f.flight.FlightBackground() == f.background;
  };
  f.flight.FlyCard(10, 10, 60, 80, AceOfSpades, true);
  EXPECT_TRUE(activeWhileShown);
  EXPECT_TRUE(backgroundWhileShown);
  EXPECT_FALSE(f.flight.FlightActive());
  EXPECT_TRUE(f.flight.FlightBackground().isNull());
}

TEST(CardFlight, NoCardOrNoDistanceDrawsNothing) {
  FlightFixture f(true);
  f.flight.FlyCard(10, 10, 60, 80, EmptyCard, false);
  EXPECT_EQ(f.screen.Shown(), f.background);
  const auto shows = f.screen.Rects().size();
  f.flight.FlyCard(30, 30, 30, 30, AceOfSpades, false);
  EXPECT_EQ(f.screen.Rects().size(), shows);
  EXPECT_EQ(f.screen.Shown(), f.background);
}

// Pixels of a card of the pattern deck carry its rank byte in blue; the
// background never has that blue.
QRect CardBox(const QImage& shown, CardCode card) {
  QRect box;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (qBlue(shown.pixel(x, y)) == card.Rank) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// Pixels that differ from the background outside the given cards and their frames.
int StrayPixels(const QImage& shown, const QImage& background, std::initializer_list<QRect> cards) {
  int stray = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb pixel = shown.pixel(x, y);
      if (pixel == background.pixel(x, y) || pixel == qRgb(0, 0, 0)) continue;
      bool onCard = false;
      for (const QRect& card : cards) onCard = onCard || card.adjusted(-1, -1, 1, 1).contains(x, y);
      if (!onCard) ++stray;
    }
  }
  return stray;
}

class TrickSweep : public ::testing::TestWithParam<bool> {};

// Two cards leave over the left edge together, each along its own line; the
// nearer one is gone first, and the table is bare at the end.
TEST_P(TrickSweep, CardsLeaveTogetherAlongTheirOwnLines) {
  FlightFixture f(GetParam());
  const QSize card = f.cards.CardSize();
  const std::array<SweepCard, 3> trick = {SweepCard{{40, 20}, {-card.width(), 20}, TwoOfHearts},
                                          SweepCard{{200, 120}, {-card.width(), 40}, AceOfSpades},
                                          SweepCard{{300, 20}, {-card.width(), 40}, EmptyCard}};
  int framesWithBoth = 0;
  int framesWithAceOnly = 0;
  bool twoGoneEarly = false;
  f.screen.AfterShow = [&] {
    const QRect two = CardBox(f.screen.Shown(), TwoOfHearts);
    const QRect ace = CardBox(f.screen.Shown(), AceOfSpades);
    if (!two.isNull() && !ace.isNull()) ++framesWithBoth;
    if (two.isNull() && !ace.isNull()) ++framesWithAceOnly;
    if (!two.isNull() && ace.isNull()) twoGoneEarly = true;
    if (!two.isNull()) {
      EXPECT_EQ(two.top(), 20 + (GetParam() ? 1 : 0));
    }
    // Nothing on the screen but the two cards (with their frames, all that is
    // left of a classic card whose picture is already off the table).
    EXPECT_EQ(StrayPixels(f.screen.Shown(), f.background, {two, ace}), 0);
  };
  f.flight.SweepTrick(trick);
  EXPECT_GT(framesWithBoth, 50);
  EXPECT_GT(framesWithAceOnly, 50);
  EXPECT_FALSE(twoGoneEarly);
  EXPECT_EQ(f.screen.Shown(), f.background);
  EXPECT_FALSE(f.flight.FlightActive());
}

INSTANTIATE_TEST_SUITE_P(Decks, TrickSweep, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Classic" : "Scalable"; });

}  // namespace
}  // namespace vantor
