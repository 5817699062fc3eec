#include "Table.h"

namespace vantor {

int OwnNumber(const TableSeating& seating) {
  if (seating.TournamentMode) return seating.TournamentSeat;
  if (seating.LanMode && seating.LanRole >= 1) return seating.LanRole;
  return 1;
}

bool AgainstComputer(const TableSeating& seating) {
  return !seating.LanMode && !seating.TournamentMode;
}

}  // namespace vantor
