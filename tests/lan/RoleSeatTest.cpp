#include <gtest/gtest.h>

#include "RoleSeat.h"

namespace vantor {
namespace {

TEST(RoleSeatTest, EachInstanceSeesItsOwnPlayerAtSeatFour) {
  // Row: own role; columns: the local seats of roles 1..4.
  const int expected[4][4] = {{4, 2, 1, 3}, {2, 4, 3, 1}, {3, 1, 4, 2}, {1, 3, 2, 4}};
  for (int own = 1; own <= 4; ++own) {
    for (int role = 1; role <= 4; ++role) {
      EXPECT_EQ(RoleSeat(own, role), expected[own - 1][role - 1]) << own << " " << role;
      EXPECT_EQ(SeatRole(own, RoleSeat(own, role)), role);
    }
  }
}

TEST(RoleSeatTest, PartnersSitOppositeAtEveryInstance) {
  for (int own = 1; own <= 4; ++own) {
    EXPECT_EQ(Partner(RoleSeat(own, 1)), RoleSeat(own, 2));
    EXPECT_EQ(Partner(RoleSeat(own, 3)), RoleSeat(own, 4));
  }
}

}  // namespace
}  // namespace vantor
