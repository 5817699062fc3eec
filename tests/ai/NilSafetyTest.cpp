#include <gtest/gtest.h>

#include "NilSafety.h"
#include "TableBuilder.h"

namespace vantor {
namespace {

using testing_support::HandOf;

struct NilCase {
  const char* suit;  // the only cards held: the other suits are void, and voids are safe
  bool safe;
};

void PrintTo(const NilCase& c, std::ostream* out) { *out << "\"" << c.suit << "\""; }

class NilSafetyTest : public testing::TestWithParam<NilCase> {};

TEST_P(NilSafetyTest, ASuitIsSafeOnlyInTheListedShapes) {
  EXPECT_EQ(NilSafeHand(HandOf(GetParam().suit)), GetParam().safe);
}

// u = twos to fives, v = sixes to tens, w = jacks to aces
INSTANTIATE_TEST_SUITE_P(
    SideSuits, NilSafetyTest,
    testing::Values(NilCase{"", true}, NilCase{"2h 3h 4h 5h Ah Kh Qh Jh", true},  // u = 4
                    NilCase{"2h 3h 4h 6h Ah Kh Qh Jh", true},                     // u = 3, v >= 1
                    NilCase{"2h 3h 4h Ah Kh", true}, NilCase{"2h 3h 4h Ah Kh Qh", false},
                    NilCase{"2h 3h 6h 7h Ah Kh Qh Jh", true},  // u = 2, v >= 2
                    NilCase{"2h 3h 6h Ah Kh Qh", true}, NilCase{"2h 3h 6h Ah Kh Qh Jh", false},
                    NilCase{"2h 3h", true}, NilCase{"2h 3h Ah", false},
                    NilCase{"2h 6h 7h 8h", true}, NilCase{"2h 6h 7h 8h Ah", false},
                    NilCase{"2h 6h 7h Ah", true}, NilCase{"2h 6h 7h Ah Kh", false},
                    NilCase{"2d 6d", true}, NilCase{"2d 6d Ad", false}, NilCase{"2c", true},
                    NilCase{"6c 7c 8c", true}, NilCase{"6c 7c 8c 9c", false},
                    NilCase{"Jc", false}));

INSTANTIATE_TEST_SUITE_P(Spades, NilSafetyTest,
                         testing::Values(NilCase{"2s 3s 4s 5s", true},
                                         NilCase{"2s 3s 4s 5s 6s", false},
                                         NilCase{"2s 3s 4s", true}, NilCase{"2s 3s 4s 6s", false},
                                         NilCase{"2s 3s 6s", true}, NilCase{"2s 3s 6s 7s", false},
                                         NilCase{"2s 6s 7s", true}, NilCase{"2s 6s 7s 8s", false},
                                         NilCase{"6s", true}, NilCase{"6s 7s", false},
                                         NilCase{"2s Js", false},
                                         // a side suit that would be safe is not safe in spades
                                         NilCase{"2s 3s 4s 5s As", false}));

TEST(NilSafety, EverySuitMustBeSafe) {
  EXPECT_TRUE(NilSafeHand(HandOf("2h 3h 4h 6h 2d 3d 4d 7d 2c 3c 4c 8c 2s")));
  EXPECT_FALSE(NilSafeHand(HandOf("2h 3h 4h 2d 3d 4d 2c 3c 4c 2s 3s 6s 7s")));
}

}  // namespace
}  // namespace vantor
