#pragma once

#include "CardPictures.h"
#include "FlightCards.h"

namespace vantor {

// The cards a flight over the table draws: the deck and back of the table,
// the classic way in the small window.
class TableFlightCards : public FlightCards {
 public:
  explicit TableFlightCards(const pictures::CardPictures& cards) : cards_(cards) {}

  QSize CardSize() const override { return QSize(cards_.Size().Width, cards_.Size().Height); }
  bool ClassicDeck() const override { return cards_.Size().Mode == pictures::CardMode::Small; }
  QImage CardPicture(CardCode card) const override { return cards_.CardPicture(card); }

 private:
  const pictures::CardPictures& cards_;
};

}  // namespace vantor
