#include "RuleTable.h"

namespace vantor {
namespace {

using namespace rules;

// Cash a master card, spades first once they are broken and an opponent may
// still hold one; otherwise lead low, or high to keep a partner's nil safe.
constexpr Rule LeadToWinRules[] = {
    {"1-1", {OpponentMayHoldSpades, TrumpBroken, HoldsMasterOf(T)}, HighestOf(T)},
    {"1-2", {HoldsMasterOf(Hearts)}, HighestOf(Hearts)},
    {"1-3", {HoldsMasterOf(Diamonds)}, HighestOf(Diamonds)},
    {"1-4", {HoldsMasterOf(Clubs)}, HighestOf(Clubs)},
    {"1-5", {N(3)}, HighestOutside(T)},
    {"1-6", {Otherwise}, LowestOutside(T)},
};

constexpr Rule LeadLowRules[] = {
    {"1-5", {Otherwise}, LowestOutside(T)},
};

constexpr Block Blocks[] = {
    {"1max0000-", LeadToWin, {LeadToWinRules}, FirstRuleEnds},
    {"1min0000-", NoEarlierBlock, {LeadLowRules}},
};

}  // namespace

std::span<const rules::Block> LeadBlocks() { return Blocks; }

}  // namespace vantor
