#pragma once

#include <QImage>
#include <QRect>
#include <vector>

#include "FlightCards.h"
#include "FlightScreen.h"

namespace vantor::testing_support {

// Cards whose pictures differ in every pixel, so a misplaced copy shows.
class PatternCards : public FlightCards {
 public:
  explicit PatternCards(bool classic) : classic_(classic) {}

  QSize CardSize() const override { return classic_ ? QSize(71, 96) : QSize(92, 125); }
  bool ClassicDeck() const override { return classic_; }
  QImage CardPicture(CardCode card) const override;

 private:
  bool classic_;
};

// The background every test flies over: a pattern, so an erased rectangle
// taken from the wrong place shows.
QImage PatternBackground(QSize size);

// A screen kept as an image: Show copies the rectangle from the frame, as the
// window does, and remembers it.
class RecordingScreen : public FlightScreen {
 public:
  explicit RecordingScreen(QImage shown) : shown_(std::move(shown)) {}

  QImage Grab() override { return shown_; }
  void Begin(const QImage& work) override;
  void Show(const QRect& rect) override;
  void End() override { work_ = nullptr; }

  const QImage& Shown() const { return shown_; }
  const std::vector<QRect>& Rects() const { return rects_; }
  // Called after each Show, while the motion runs.
  std::function<void()> AfterShow;

 private:
  QImage shown_;
  const QImage* work_ = nullptr;
  std::vector<QRect> rects_;
};

}  // namespace vantor::testing_support
