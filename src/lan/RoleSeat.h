#pragma once

#include "Seat.h"

namespace vantor {

// Role 1 is the server, roles 2..4 the clients in the order they were seated.
// Every instance shows its own player at seat 4, so a role sits at a
// different local seat at each instance.
SeatIndex RoleSeat(int ownRole, int role);
// The role shown at the local seat.
int SeatRole(int ownRole, SeatIndex seat);

}  // namespace vantor
