#include "RuleTable.h"

namespace vantor {
namespace {

using namespace rules;

// Positions: 1 the partner (the leader), 2 the previous player, 3 this seat, 4 the next.

// The partner is winning: overtake a side-suit lead only with a card well
// above his, otherwise play low.
constexpr Rule MaxPartnerWinning[] = {
    {"1-11", {W(1), HoldsL, LNotT, MaxRank(L) - P1 >= 4}, HighestOf(L)},
    {"1-12", {W(1), HoldsL, LNotT, MaxRank(L) - P1 < 4}, LowestOf(L)},
    {"1-2", {W(1), HoldsL, LIsT}, LowestOf(L)},
    {"1-3", {W(1), VoidInL, HoldsT}, LowestOf(T)},
    {"1-4", {W(1), VoidInL, NoT}, LowestOutside(T)},
};

// The partner bid nil and is winning: take the trick off him.
constexpr Rule MaxPartnerNilWinning[] = {
    {"1-1", {W(1), HoldsL, MaxRank(L) > P1}, HighestOf(L)},
    {"1-2", {W(1), HoldsL, MaxRank(L) < P1}, LowestOf(L)},
    {"1-3", {W(1), VoidInL, HoldsT}, LowestOf(T)},
    {"1-4", {W(1), VoidInL, NoT}, LowestOutside(T)},
};

// An opponent is winning: beat him, over-ruffing as cheaply as possible.
constexpr Rule MaxOpponentWinning[] = {
    {"2-1", {W(2), S2IsL, HoldsL, LNotT, MaxRank(L) > P2}, HighestOf(L)},
    {"2-2", {W(2), S2IsL, HoldsL, LNotT, MaxRank(L) < P2}, LowestOf(L)},
    {"2-3", {W(2), S2IsL, HoldsL, LIsT, MaxRank(L) > P2}, LowestAbove(L, P2)},
    {"2-4", {W(2), S2IsL, HoldsL, LIsT, MaxRank(L) < P2}, LowestOf(L)},
    {"2-5", {W(2), S2IsL, VoidInL, HoldsT}, LowestOf(T)},
    {"2-6", {W(2), S2IsL, VoidInL, NoT}, LowestOutside(T)},
    {"2-7", {W(2), S2IsTAndLNotT, HoldsL}, LowestOf(L)},
    {"2-8", {W(2), S2IsTAndLNotT, VoidInL, HoldsT, MaxRank(T) > P2}, LowestAbove(T, P2)},
    {"2-8", {W(2), S2IsTAndLNotT, VoidInL, HoldsT, MaxRank(T) < P2}, LowestOutside(T)},
    {"2-9", {W(2), S2IsTAndLNotT, VoidInL, NoT}, LowestOutside(T)},
};

// The previous player bid nil and is winning: leave the trick with him.
constexpr Rule MaxPreviousNilWinning[] = {
    {"2-1", {W(2), S2IsL, HoldsL, MinRank(L) < P2}, LowestOf(L)},
    {"2-2", {W(2), S2IsL, HoldsL, MinRank(L) > P2}, HighestOf(L)},
    {"2-5", {W(2), S2IsL, VoidInL}, LowestOutside(T)},
    {"2-7", {W(2), S2IsTAndLNotT, HoldsL}, LowestOf(L)},
    {"2-8", {W(2), S2IsTAndLNotT, VoidInL}, LowestOutside(T)},
};

// The next player bid nil: play low and make him go over.
constexpr Rule MaxNextNil[] = {
    {"1-1", {HoldsL}, LowestOf(L)},
    {"1-2", {VoidInL}, LowestOutside(T)},
};

// This seat bid nil: duck whoever is winning, shed high cards when void.
constexpr Rule MaxOwnNil[] = {
    {"1-1", {W(1), HoldsL, MinRank(L) < P1}, HighestBelow(L, P1)},
    {"1-1", {W(1), HoldsL, MinRank(L) > P1}, LowestOf(L)},
    {"1-3", {W(1), VoidInL}, HighestOutside(T)},
    {"2-1", {W(2), S2IsL, HoldsL, MinRank(L) < P2}, HighestBelow(L, P2)},
    {"2-2", {W(2), S2IsL, HoldsL, MinRank(L) > P2}, LowestOf(L)},
    {"2-5", {W(2), S2IsL, VoidInL}, HighestOutside(T)},
    {"2-7", {W(2), S2IsTAndLNotT, HoldsL}, HighestOf(L)},
    {"2-8", {W(2), S2IsTAndLNotT, VoidInL, NoT}, HighestOutside(T)},
    {"2-9", {W(2), S2IsTAndLNotT, VoidInL, HoldsT, MinRank(T) < P2}, HighestBelow(T, P2)},
    {"2-10", {W(2), S2IsTAndLNotT, VoidInL, HoldsT, MinRank(T) > P2}, HighestOutside(T)},
};

// Min mode: shed high cards under the partner's winner, duck an opponent's.
constexpr Rule MinRules[] = {
    {"1-1", {W(1), HoldsL, LNotT}, HighestOf(L)},
    {"1-2", {W(1), HoldsL, LIsT}, LowestOf(L)},
    {"1-3", {W(1), VoidInL}, HighestOutside(T)},
    {"2-1", {W(2), S2IsL, HoldsL, LNotT, MinRank(L) < P2}, HighestBelow(L, P2)},
    {"2-2", {W(2), S2IsL, HoldsL, LNotT, MinRank(L) > P2}, LowestOf(L)},
    {"2-3", {W(2), S2IsL, HoldsL, LIsT, MinRank(L) < P2}, HighestBelow(L, P2)},
    {"2-4", {W(2), S2IsL, HoldsL, LIsT, MinRank(L) > P2}, LowestOf(L)},
    {"2-5", {W(2), S2IsL, VoidInL}, HighestOutside(T)},
    {"2-7", {W(2), S2IsTAndLNotT, HoldsL}, HighestOf(L)},
    {"2-8", {W(2), S2IsTAndLNotT, VoidInL}, HighestOutside(T)},
};

// Min mode, the partner bid nil and is winning a side suit: overtake him as
// cheaply as possible. A spade lead he is winning has no rule.
constexpr Rule MinPartnerNilWinning[] = {
    {"1-1", {W(1), HoldsL, LNotT, MaxRank(L) > P1}, LowestAbove(L, P1)},
    {"1-2", {W(1), HoldsL, LNotT, MaxRank(L) < P1}, LowestOf(L)},
    {"1-3", {W(1), VoidInL, HoldsT}, HighestOf(T)},
    {"1-4", {W(1), VoidInL, NoT}, HighestOutside(T)},
};

constexpr Rule MinPartnerWinning[] = {
    {"1-1", {W(1), HoldsL, MinRank(L) < P1}, HighestBelow(L, P1)},
    {"1-2", {W(1), HoldsL, MinRank(L) > P1}, LowestOf(L)},
    {"1-3", {W(1), VoidInL}, HighestOutside(T)},
};

constexpr Rule MinOpponentWinning[] = {
    {"2-1", {W(2), S2IsL, HoldsL, MinRank(L) < P2}, HighestBelow(L, P2)},
    {"2-2", {W(2), S2IsL, HoldsL, MinRank(L) > P2}, LowestOf(L)},
    {"2-5", {W(2), S2IsL, VoidInL}, HighestOutside(T)},
    {"2-7", {W(2), S2IsTAndLNotT, HoldsL}, HighestOf(L)},
    {"2-8", {W(2), S2IsTAndLNotT, VoidInL}, HighestOutside(T)},
};

constexpr Rule MinNextNil[] = {
    {"1-1", {HoldsL}, LowestOf(L)},
    {"1-2", {VoidInL}, HighestOutside(T)},
};

constexpr Block Blocks[] = {
    {"3max0000-", WhenMax(NoNil), {MaxPartnerWinning, MaxOpponentWinning}},
    {"3max1000-", WhenMax(Nil(1)), {MaxPartnerNilWinning, MaxOpponentWinning}},
    {"3max0100-", WhenMax(Nil(2)), {MaxPartnerWinning, MaxPreviousNilWinning}},
    {"3max0001-", WhenMax(Nil(4)), {MaxNextNil}},
    {"3max0010-", WhenMax(Nil(3)), {MaxOwnNil}},
    {"3min0000-", WhenMin(NoNil), {MinRules}},
    {"3min1000-", WhenMin(Nil(1)), {MinPartnerNilWinning, MinOpponentWinning}},
    {"3min0100-", WhenMin(Nil(2)), {MinPartnerWinning, MinOpponentWinning}},
    {"3min0010-", WhenMin(Nil(3)), {MinPartnerWinning, MinOpponentWinning}},
    {"3min0001-", WhenMin(Nil(4)), {MinNextNil}},
};

}  // namespace

std::span<const rules::Block> ThirdHandBlocks() { return Blocks; }

}  // namespace vantor
