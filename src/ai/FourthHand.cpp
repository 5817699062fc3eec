#include "RuleTable.h"

namespace vantor {
namespace {

using namespace rules;

// Positions: 1 the next player (the leader), 2 the partner, 3 the previous player, 4 this seat.

// The partner is winning: play low.
constexpr Rule MaxPartnerWinning[] = {
    {"1-1", {W(2), HoldsL}, LowestOf(L)},
    {"1-2", {W(2), VoidInL}, LowestOutside(T)},
};

// The leader is winning: win as cheaply as possible, ruffing low when void.
constexpr Rule MaxLeaderWinning[] = {
    {"2-1", {W(1), HoldsL, MaxRank(L) > P1}, LowestAbove(L, P1)},
    {"2-2", {W(1), HoldsL, MaxRank(L) < P1}, LowestOf(L)},
    {"2-3", {W(1), VoidInL, HoldsT}, LowestOf(T)},
    {"2-4", {W(1), VoidInL, NoT}, LowestOutside(T)},
};

// The previous player is winning: beat him cheaply, over-ruffing only with
// the lowest spade that does it.
constexpr Rule MaxPreviousWinning[] = {
    {"3-1", {W(3), S3IsL, HoldsL, MaxRank(L) > P3}, LowestAbove(L, P3)},
    {"3-2", {W(3), S3IsL, HoldsL, MaxRank(L) < P3}, LowestOf(L)},
    {"3-3", {W(3), S3IsL, VoidInL, HoldsT}, LowestOf(T)},
    {"3-4", {W(3), S3IsL, VoidInL, NoT}, LowestOutside(T)},
    {"3-5", {W(3), S3IsTAndLNotT, HoldsL}, LowestOf(L)},
    {"3-6", {W(3), S3IsTAndLNotT, VoidInL, HoldsT, MaxRank(T) > P3}, LowestAbove(T, P3)},
    {"3-7", {W(3), S3IsTAndLNotT, VoidInL, HoldsT, MaxRank(T) < P3}, LowestOutside(T)},
    {"3-8", {W(3), S3IsTAndLNotT, VoidInL, NoT}, LowestOutside(T)},
};

// The leader bid nil and is winning: leave the trick with him.
constexpr Rule MaxLeaderNilWinning[] = {
    {"2-1", {W(1), HoldsL}, LowestOf(L)},
    {"2-2", {W(1), VoidInL}, LowestOutside(T)},
};

// The partner bid nil and is winning: take the trick off him cheaply.
constexpr Rule MaxPartnerNilWinning[] = {
    {"1-1", {W(2), HoldsL, S2IsL, MaxRank(L) > P2}, LowestAbove(L, P2)},
    {"1-2", {W(2), HoldsL, S2IsL, MaxRank(L) < P2}, LowestOf(L)},
    {"1-3", {W(2), HoldsL, S2IsTAndLNotT}, LowestOf(L)},
    {"1-4", {W(2), VoidInL, HoldsT}, LowestOf(T)},
    {"1-5", {W(2), VoidInL, NoT}, LowestOutside(T)},
};

// The previous player bid nil and is winning: leave the trick with him.
constexpr Rule MaxPreviousNilWinning[] = {
    {"3-1", {W(3), HoldsL}, LowestOf(L)},
    {"3-2", {W(3), VoidInL}, LowestOutside(T)},
};

// This seat bid nil: duck whoever is winning, shed high cards when void.
constexpr Rule MaxOwnNil[] = {
    {"1-1", {W(2), HoldsL, S2IsL, MinRank(L) < P2}, HighestBelow(L, P2)},
    {"1-2", {W(2), HoldsL, S2IsL, MinRank(L) > P2}, LowestOf(L)},
    {"1-3", {W(2), HoldsL, S2IsTAndLNotT}, HighestOf(L)},
    {"1-4", {W(2), VoidInL}, HighestOutside(T)},
    {"2-1", {W(1), HoldsL, MinRank(L) < P1}, HighestBelow(L, P1)},
    {"2-2", {W(1), HoldsL, MinRank(L) > P1}, LowestOf(L)},
    {"2-3", {W(1), VoidInL}, HighestOutside(T)},
    {"3-1", {W(3), HoldsL, MinRank(L) < P3}, HighestBelow(L, P3)},
    {"3-2", {W(3), HoldsL, MinRank(L) > P3}, LowestOf(L)},
    {"3-3", {W(3), VoidInL}, HighestOutside(T)},
};

// Min mode: under the partner's winner unload the biggest card.
constexpr Rule MinPartnerWinning[] = {
    {"1-1", {W(2), HoldsL}, HighestOf(L)},
    {"1-2", {W(2), VoidInL}, HighestOfOrAny(T)},
};

// Min mode, the leader winning: duck him, or take it with the biggest card.
constexpr Rule MinLeaderWinning[] = {
    {"2-1", {W(1), HoldsL, MinRank(L) < P1}, HighestBelow(L, P1)},
    {"2-2", {W(1), HoldsL, MinRank(L) > P1}, HighestOf(L)},
    {"2-3", {W(1), VoidInL}, HighestOutside(T)},
};

constexpr Rule MinPreviousWinning[] = {
    {"3-1", {W(3), S3IsL, HoldsL, MinRank(L) < P3}, HighestBelow(L, P3)},
    {"3-2", {W(3), S3IsL, HoldsL, MinRank(L) > P3}, HighestOf(L)},
    {"3-3", {W(3), S3IsL, VoidInL}, HighestOutside(T)},
    {"3-5", {W(3), S3IsTAndLNotT, HoldsL}, HighestOf(L)},
    {"3-6", {W(3), S3IsTAndLNotT, VoidInL, HoldsT, MinRank(T) < P3}, HighestBelow(T, P3)},
    {"3-7", {W(3), S3IsTAndLNotT, VoidInL, HoldsT, MinRank(T) > P3}, HighestOutside(T)},
    {"3-8", {W(3), S3IsTAndLNotT, VoidInL, NoT}, HighestOutside(T)},
};

// Min mode with a nil on the table; N4 is this seat's own nil, which must
// stay under the partner's card too.
constexpr Rule MinNilPartnerWinning[] = {
    {"1-1", {W(2), HoldsL, NotN(4)}, HighestOf(L)},
    {"1-2", {W(2), VoidInL, NotN(4)}, HighestOfOrAny(T)},
    {"1-3", {W(2), HoldsL, N(4), MinRank(L) < P2}, HighestBelow(L, P2)},
    {"1-4", {W(2), HoldsL, N(4), MinRank(L) > P2}, HighestOf(L)},
    {"1-2", {W(2), VoidInL, N(4)}, HighestOfOrAny(T)},
};

constexpr Rule MinNilPreviousWinning[] = {
    {"3-1", {W(3), HoldsL, MinRank(L) < P3}, HighestBelow(L, P3)},
    {"3-2", {W(3), HoldsL, MinRank(L) > P3}, HighestOf(L)},
    {"3-3", {W(3), VoidInL}, HighestOutside(T)},
};

constexpr Block Blocks[] = {
    {"4max0000-", WhenMax(NoNil), {MaxPartnerWinning, MaxLeaderWinning, MaxPreviousWinning}},
    {"4max1000-", WhenMax(Nil(1)), {MaxPartnerWinning, MaxLeaderNilWinning, MaxPreviousWinning}},
    {"4max0100-", WhenMax(Nil(2)), {MaxPartnerNilWinning, MaxLeaderWinning, MaxPreviousWinning}},
    {"4max0010-", WhenMax(Nil(3)), {MaxPartnerWinning, MaxLeaderWinning, MaxPreviousNilWinning}},
    {"4max0001-", WhenMax(Nil(4)), {MaxOwnNil}},
    {"4min0000-", WhenMin(NoNil), {MinPartnerWinning, MinLeaderWinning, MinPreviousWinning}},
    {"4min1111-", WhenMin(AnyNil), {MinNilPartnerWinning, MinLeaderWinning, MinNilPreviousWinning}},
};

}  // namespace

std::span<const rules::Block> FourthHandBlocks() { return Blocks; }

}  // namespace vantor
