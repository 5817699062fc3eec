#include "ComputerPlayer.h"

#include "ChooseCard.h"
#include "Hand.h"

namespace vantor {

int LevelCard(const TableState& table, SeatIndex seat, const ComputerLevels& levels) {
  if (levels.Seats[seat] == PlayerLevel::Expert) {
    const int slot = ExpertCard(table, seat, levels.Budget);
    if (IllegalCard(table, seat, slot) == Illegal::None) return slot;
  }
  return ChooseCard(table, seat).Slot;
}

}  // namespace vantor
