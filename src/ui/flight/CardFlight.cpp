#include "CardFlight.h"

#include <QPainter>
#include <QThread>
#include <array>
#include <optional>

#include "FlightPath.h"
#include "FlyingCard.h"

namespace vantor {
namespace {

// Around the cards of a sweep, enough for a step and for their rounding.
constexpr int SweepMargin = 10;

}  // namespace

CardFlight::CardFlight(FlightScreen& screen, const FlightCards& cards, std::function<int()> speed)
    : screen_(screen),
      cards_(cards),
      speed_(std::move(speed)),
      sleep_([](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }) {}

int CardFlight::Speed() const {
  const int speed = speed_();
  return speed >= SlowestFlightSpeed && speed <= FastestFlightSpeed ? speed : DefaultFlightSpeed;
}

void CardFlight::Begin(QImage background) {
  flightBackground_ = std::move(background);
  flightWork_ = flightBackground_.copy();
  flightActive_ = true;
  screen_.Begin(flightWork_);
}

void CardFlight::End() {
  screen_.End();
  flightActive_ = false;
  flightBackground_ = QImage();
  flightWork_ = QImage();
}

void CardFlight::PauseAfterStep(int speed) {
  const int ms = pacer_.PauseAfterStep(speed);
  if (ms > 0) sleep_(ms);
}

void CardFlight::FlyCard(int x0, int y0, int x1, int y1, CardCode card, bool restoreAtEnd) {
  // A card already at its place has nowhere to go (and no line to follow).
  if (x0 == x1 && y0 == y1) return;
  const int speed = Speed();
  Begin(screen_.Grab());
  const QSize size = cards_.CardSize();
  FlyingCard sprite(x0, card, y0 + size.height(), x0 + size.width(), y0, cards_);
  {
    QPainter work(&flightWork_);
    screen_.Show(sprite.DrawSprite(work, flightBackground_, x0, y0));
    FlightPath path(QPoint(x0, y0), QPoint(x1, y1));
    bool firstStep = true;
    while (!path.Arrived()) {
      path.Step();
      // The fastest speed leaves out the first step: the card starts with a jump of two.
      const bool skip = speed == FastestFlightSpeed && firstStep && !path.Arrived();
      firstStep = false;
      if (skip) continue;
      screen_.Show(
          sprite.DrawSprite(work, flightBackground_, path.Position().x(), path.Position().y()));
      PauseAfterStep(speed);
    }
    if (restoreAtEnd) {
      RestoreFromBackground(work, flightBackground_, sprite.Rect());
      screen_.Show(
          sprite.Rect().adjusted(-SpriteMargin, -SpriteMargin, SpriteMargin, SpriteMargin));
    }
  }
  End();
}

void CardFlight::SweepTrick(std::span<const SweepCard> cards) {
  const int speed = Speed();
  const QSize size = cards_.CardSize();
  std::array<std::optional<FlyingCard>, SweepCardLimit> sprites;
  std::array<std::optional<FlightPath>, SweepCardLimit> paths;
  int moving = 0;
  for (std::size_t i = 0; i < cards.size() && i < SweepCardLimit; ++i) {
    const SweepCard& card = cards[i];
    if (card.Card.IsEmpty() || card.Start == card.End) continue;
    sprites[i].emplace(card.Start.x(), card.Card, card.Start.y() + size.height(),
                       card.Start.x() + size.width(), card.Start.y(), cards_);
    paths[i].emplace(card.Start, card.End);
    ++moving;
  }
  if (moving == 0) return;

  Begin(screen_.Grab());
  {
    QPainter work(&flightWork_);
    bool firstStep = true;
    while (moving > 0) {
      // Where the cards were last drawn, with room for this step.
      QRect box;
      for (std::size_t i = 0; i < SweepCardLimit; ++i) {
        if (paths[i]) box |= sprites[i]->Rect();
      }
      box.adjust(-SweepMargin, -SweepMargin, SweepMargin, SweepMargin);
      for (auto& path : paths) {
        if (path) path->Step();
      }
      if (speed == FastestFlightSpeed && firstStep) {
        firstStep = false;
        continue;
      }
      firstStep = false;
      RestoreFromBackground(work, flightBackground_, box);
      for (std::size_t i = 0; i < SweepCardLimit; ++i) {
        if (!paths[i]) continue;
        if (paths[i]->Arrived()) {
          // Gone off the table: nothing more to draw of it.
          paths[i].reset();
          --moving;
          continue;
        }
        sprites[i]->MoveTo(paths[i]->Position().x(), paths[i]->Position().y());
        sprites[i]->Paint(work);
      }
      screen_.Show(box);
      PauseAfterStep(speed);
    }
  }
  End();
}

}  // namespace vantor
