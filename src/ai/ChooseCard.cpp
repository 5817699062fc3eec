#include "ChooseCard.h"

#include "Hand.h"

namespace vantor {

// Stand-in until the rule tables arrive: the first legal card.
CardChoice ChooseCard(const TableState& table, SeatIndex seat) {
  for (int slot = 1; slot <= table.CardsLeft[seat]; ++slot) {
    if (IllegalCard(table, seat, slot) == Illegal::None) return {slot, "first legal"};
  }
  return {1, "no legal card"};
}

}  // namespace vantor
