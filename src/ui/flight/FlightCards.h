#pragma once

#include <QImage>
#include <QSize>

#include "CardCode.h"

namespace vantor {

// The card "00" stands for the back chosen in the settings.
inline constexpr CardCode BackCard{'0', '0'};

// What a flight needs to know of the cards in use. The small window draws the
// classic way: 69 x 94 pictures inside a one-pixel black frame with rounded
// corners; every other size draws the picture resized to the card.
class FlightCards {
 public:
  virtual ~FlightCards() = default;

  virtual QSize CardSize() const = 0;
  virtual bool ClassicDeck() const = 0;
  // The face, or the back for BackCard; a null image draws nothing.
  virtual QImage CardPicture(CardCode card) const = 0;
};

}  // namespace vantor
