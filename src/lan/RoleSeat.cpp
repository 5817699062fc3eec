#include "RoleSeat.h"

#include <array>

#include "Deck.h"

namespace vantor {
namespace {

// The server's seat of each role: the server itself at 4, its partner at 2.
constexpr std::array<SeatIndex, 4> ServerSeatOfRole = {4, 2, 1, 3};

}  // namespace

SeatIndex RoleSeat(int ownRole, int role) {
  return LocalSeat(ownRole, ServerSeatOfRole.at(static_cast<std::size_t>(role - 1)));
}

int SeatRole(int ownRole, SeatIndex seat) {
  for (int role = 1; role <= SeatCount; ++role) {
    if (RoleSeat(ownRole, role) == seat) return role;
  }
  return 0;
}

}  // namespace vantor
