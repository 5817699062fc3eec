#pragma once

#include <QSize>
#include <functional>

#include "FlightCards.h"

namespace vantor {

// The cards a flight over the table draws: each one as the table draws it,
// face up, at the table's card size.
class TableFlightCards : public FlightCards {
 public:
  explicit TableFlightCards(std::function<QSize()> cardSize) : cardSize_(std::move(cardSize)) {}

  QSize CardSize() const override { return cardSize_(); }
  bool ClassicDeck() const override { return false; }
  QImage CardPicture(CardCode card) const override;

 private:
  std::function<QSize()> cardSize_;
};

}  // namespace vantor
