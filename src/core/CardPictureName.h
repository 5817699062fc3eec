#pragma once

#include <string>

#include "CardCode.h"

namespace vantor {

// A card's picture name without deck tag and size suffix: suit prefix ("Ch"
// hearts, "Bu" diamonds, "Kr" clubs, "Pi" spades) then rank part ("02" ...
// "10", "2J", "3Q", "4K", "5A"), e.g. "Pi5A". Card pictures and spoken card
// names are both found by it. Empty for an empty slot.
std::string CardPictureName(CardCode card);

}  // namespace vantor
