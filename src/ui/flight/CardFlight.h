#pragma once

#include <QImage>
#include <QPoint>
#include <functional>
#include <span>

#include "CardCode.h"
#include "FlightCards.h"
#include "FlightScreen.h"
#include "FlightSpeed.h"

namespace vantor {

// One card of a sweep: where it lies and where it leaves to.
struct SweepCard {
  QPoint Start;
  QPoint End;
  CardCode Card;
};

// A sweep moves at most this many cards at once.
inline constexpr int SweepCardLimit = 12;

// The card flight and the trick sweep. Both are drawn pixel by pixel over a
// picture of the window taken when the motion starts, and return only when it
// is over: the game relies on no tick, click or socket event being handled
// while a card is moving.
class CardFlight {
 public:
  // speed gives the chosen speed, 1..6, when a motion starts.
  CardFlight(FlightScreen& screen, const FlightCards& cards, std::function<int()> speed);

  // Moves a card from (x0, y0) to (x1, y1), top left corners in window
  // coordinates. With restoreAtEnd the card vanishes on arrival and the caller
  // draws it at its place itself.
  void FlyCard(int x0, int y0, int x1, int y1, CardCode card, bool restoreAtEnd);
  // Moves the cards together, each along its own line; a card that arrives
  // leaves the picture. Empty cards ("##") do not move.
  void SweepTrick(std::span<const SweepCard> cards);

  bool FlightActive() const { return flightActive_; }
  // The window as the motion found it; empty between motions.
  const QImage& FlightBackground() const { return flightBackground_; }
  // How the pauses between steps are spent; QThread::msleep unless replaced.
  void SetSleep(std::function<void(int ms)> sleep) { sleep_ = std::move(sleep); }

 private:
  int Speed() const;
  void Begin(QImage background);
  void End();
  void PauseAfterStep(int speed);

  FlightScreen& screen_;
  const FlightCards& cards_;
  std::function<int()> speed_;
  std::function<void(int)> sleep_;
  FlightPacer pacer_;
  QImage flightBackground_;
  QImage flightWork_;
  bool flightActive_ = false;
};

}  // namespace vantor
