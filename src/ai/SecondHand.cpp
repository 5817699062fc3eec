#include "RuleTable.h"

namespace vantor {
namespace {

using namespace rules;

constexpr Rule MaxRules[] = {
    {"1-1", {HoldsL, MaxRank(L) > P1}, HighestOf(L)},
    {"1-2", {HoldsL, MaxRank(L) < P1}, LowestOf(L)},
    {"1-3", {VoidInL, HoldsT}, LowestOf(T)},
    {"1-4", {VoidInL, NoT}, LowestOutside(T)},
};

// The leader bid nil: stay under his card when possible, so that he wins it.
constexpr Rule MaxLeaderNilRules[] = {
    {"1-1", {HoldsL, MinRank(L) < P1}, LowestOf(L)},
    {"1-2", {HoldsL, MinRank(L) > P1}, HighestOf(L)},
    {"1-3", {VoidInL, HoldsT}, LowestOf(T)},
    {"1-4", {VoidInL, NoT}, LowestOutside(T)},
};

// The next player bid nil: keep the trick low for him to go over, unless the
// partner is out of the suit and can take it.
constexpr Rule MaxNextNilRules[] = {
    {"1-1", {HoldsL, PartnerNotVoidInL}, LowestOf(L)},
    {"1-2", {HoldsL, PartnerVoidInL}, HighestOf(L)},
    {"2-1", {VoidInL, PartnerNotVoidInL}, LowestOutside(T)},
    {"2-2", {VoidInL, PartnerVoidInL, HoldsT}, LowestOf(T)},
    {"2-3", {VoidInL, PartnerVoidInL, NoT}, LowestOutside(T)},
};

// The partner bid nil: take the trick before it reaches him.
constexpr Rule MaxPartnerNilRules[] = {
    {"1-1", {HoldsL}, HighestOf(L)},
    {"2-1", {VoidInL, PreviousNotVoidInL, HoldsT}, LowestOf(T)},
    {"2-2", {VoidInL, PreviousNotVoidInL, NoT}, LowestOutside(T)},
    {"2-3", {VoidInL, PreviousVoidInL, HoldsT}, HighestOf(T)},
    {"2-4", {VoidInL, PreviousVoidInL, NoT}, LowestOutside(T)},
};

// This seat bid nil: duck under the lead, shed high cards when void.
constexpr Rule MaxOwnNilRules[] = {
    {"1-1", {HoldsL, MinRank(L) < P1}, HighestBelow(L, P1)},
    {"1-2", {HoldsL, MinRank(L) > P1}, LowestOf(L)},
    {"1-31", {VoidInL, HoldsT, HoldsSideSuit}, HighestOutside(T)},
    {"1-31", {VoidInL, HoldsT, NoSideSuit}, LowestOf(T)},
    {"1-4", {VoidInL, NoT}, HighestOutside(T)},
};

constexpr Rule MinRules[] = {
    {"1-1", {HoldsL, MinRank(L) < P1}, HighestBelow(L, P1)},
    {"1-2", {HoldsL, MinRank(L) > P1}, LowestOf(L)},
    {"1-3", {VoidInL}, HighestOutside(T)},
};

constexpr Rule MinPartnerNilRules[] = {
    {"1-1", {HoldsL, PreviousNotVoidInL, MinRank(L) < P1}, HighestBelow(L, P1)},
    {"1-1", {HoldsL, PreviousNotVoidInL, MinRank(L) > P1}, LowestOf(L)},
    {"1-2", {HoldsL, PreviousVoidInL, MinRank(L) < P1}, HighestBelow(L, P1)},
    {"1-3", {HoldsL, PreviousVoidInL, MinRank(L) > P1}, LowestOf(L)},
    {"1-4", {VoidInL, HoldsT}, HighestOf(T)},
    {"1-5", {VoidInL, NoT}, HighestOutside(T)},
};

// Positions: 1 the previous player (the leader), 2 this seat, 3 the next, 4 the partner.
constexpr Block Blocks[] = {
    {"2max0000-", WhenMax(NoNil), {MaxRules}},
    {"2max1000-", WhenMax(Nil(1)), {MaxLeaderNilRules}},
    {"2max0010-", WhenMax(Nil(3)), {MaxNextNilRules}},
    {"2max0001-", WhenMax(Nil(4)), {MaxPartnerNilRules}},
    {"2max0100-", WhenMax(Nil(2)), {MaxOwnNilRules}},
    {"2min0000-", WhenMin(NoNil), {MinRules}},
    {"2min1000-", WhenMin(Nil(1)), {MinRules}},
    {"2min0100-", WhenMin(Nil(2)), {MinRules}},
    {"2min0010-", WhenMin(Nil(3)), {MinRules}},
    {"2min0001-", WhenMin(Nil(4)), {MinPartnerNilRules}},
};

}  // namespace

std::span<const rules::Block> SecondHandBlocks() { return Blocks; }

}  // namespace vantor
