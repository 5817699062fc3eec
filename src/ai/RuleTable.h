#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string_view>

#include "DecisionTrace.h"
#include "Situation.h"

// The vocabulary of the card-play rule tables, so that each table reads like
// the rules it holds: a rule is a label, the facts that must all hold, and the
// card it picks, e.g.
//   {"2-8", {W(2), S2IsTAndLNotT, VoidInL, HoldsT, MaxRank(T) > P2}, LowestAbove(T, P2)}
namespace vantor::rules {

// A suit as the rules name it: L the led suit, T trumps.
enum class SuitName : std::uint8_t { Led, Trump, Hearts, Diamonds, Clubs };
inline constexpr SuitName L = SuitName::Led;
inline constexpr SuitName T = SuitName::Trump;
inline constexpr SuitName Hearts = SuitName::Hearts;
inline constexpr SuitName Diamonds = SuitName::Diamonds;
inline constexpr SuitName Clubs = SuitName::Clubs;

enum class FactKind : std::uint8_t {
  Always,
  WinnerIs,  // W = Position
  Holds,     // the hand holds Suit
  VoidIn,    // the hand holds no card of Suit
  LedIsTrump,
  LedNotTrump,
  FollowedAt,  // the card at Position is of the led suit
  RuffedAt,    // the card at Position is a spade and the lead was not
  Compare,     // MaxRank or MinRank of Suit against P(Position) + Margin
  PartnerVoidInLed,
  PartnerNotVoidInLed,
  PreviousVoidInLed,
  PreviousNotVoidInLed,
  NilWatched,  // N(Position)
  NilNotWatched,
  HoldsSideSuit,  // a heart, diamond or club
  NoSideSuit,
  OpponentMayHoldSpades,
  TrumpBroken,
  HoldsMaster,  // of Suit
};

enum class Extreme : std::uint8_t { Max, Min };
enum class Relation : std::uint8_t { Above, Below, AtLeast };

struct Fact {
  FactKind Kind = FactKind::Always;
  SuitName Suit = SuitName::Led;
  int Position = 0;
  Extreme Of = Extreme::Max;
  Relation Rel = Relation::Above;
  int Margin = 0;
};

inline constexpr Fact Otherwise{FactKind::Always};
inline constexpr Fact HoldsL{FactKind::Holds, L};
inline constexpr Fact VoidInL{FactKind::VoidIn, L};
inline constexpr Fact HoldsT{FactKind::Holds, T};
inline constexpr Fact NoT{FactKind::VoidIn, T};
inline constexpr Fact LIsT{FactKind::LedIsTrump};
inline constexpr Fact LNotT{FactKind::LedNotTrump};
inline constexpr Fact S2IsL{FactKind::FollowedAt, L, 2};
inline constexpr Fact S3IsL{FactKind::FollowedAt, L, 3};
inline constexpr Fact S2IsTAndLNotT{FactKind::RuffedAt, T, 2};
inline constexpr Fact S3IsTAndLNotT{FactKind::RuffedAt, T, 3};
inline constexpr Fact PartnerVoidInL{FactKind::PartnerVoidInLed};
inline constexpr Fact PartnerNotVoidInL{FactKind::PartnerNotVoidInLed};
inline constexpr Fact PreviousVoidInL{FactKind::PreviousVoidInLed};
inline constexpr Fact PreviousNotVoidInL{FactKind::PreviousNotVoidInLed};
inline constexpr Fact HoldsSideSuit{FactKind::HoldsSideSuit};
inline constexpr Fact NoSideSuit{FactKind::NoSideSuit};
inline constexpr Fact OpponentMayHoldSpades{FactKind::OpponentMayHoldSpades};
inline constexpr Fact TrumpBroken{FactKind::TrumpBroken};

constexpr Fact W(int position) { return {FactKind::WinnerIs, L, position}; }
constexpr Fact N(int position) { return {FactKind::NilWatched, L, position}; }
constexpr Fact NotN(int position) { return {FactKind::NilNotWatched, L, position}; }
constexpr Fact HoldsMasterOf(SuitName suit) { return {FactKind::HoldsMaster, suit}; }

// Rank comparisons: MaxRank(L) > P1, MinRank(T) < P3, MaxRank(L) - P1 >= 4.
struct RankOf {
  Extreme Of;
  SuitName Suit;
};
struct TrickRank {
  int Position;
};
struct RankLead {
  RankOf Rank;
  TrickRank Pivot;
};
constexpr RankOf MaxRank(SuitName suit) { return {Extreme::Max, suit}; }
constexpr RankOf MinRank(SuitName suit) { return {Extreme::Min, suit}; }
inline constexpr TrickRank P1{1};
inline constexpr TrickRank P2{2};
inline constexpr TrickRank P3{3};

constexpr Fact Comparison(RankOf rank, Relation relation, TrickRank pivot, int margin) {
  return {FactKind::Compare, rank.Suit, pivot.Position, rank.Of, relation, margin};
}
constexpr Fact operator>(RankOf rank, TrickRank pivot) {
  return Comparison(rank, Relation::Above, pivot, 0);
}
constexpr Fact operator<(RankOf rank, TrickRank pivot) {
  return Comparison(rank, Relation::Below, pivot, 0);
}
constexpr RankLead operator-(RankOf rank, TrickRank pivot) { return {rank, pivot}; }
constexpr Fact operator>=(RankLead lead, int margin) {
  return Comparison(lead.Rank, Relation::AtLeast, lead.Pivot, margin);
}
constexpr Fact operator<(RankLead lead, int margin) {
  return Comparison(lead.Rank, Relation::Below, lead.Pivot, margin);
}

// All facts of a rule; at most MaxFacts.
struct Condition {
  static constexpr std::size_t MaxFacts = 6;
  constexpr Condition(std::initializer_list<Fact> facts) {
    if (facts.size() > MaxFacts) throw std::length_error("too many facts in one rule");
    for (const Fact& fact : facts) Facts[Count++] = fact;
  }
  std::array<Fact, MaxFacts> Facts{};
  std::size_t Count = 0;
};

enum class Query : std::uint8_t {
  HighestOf,
  LowestOf,
  LowestAbove,
  HighestBelow,
  HighestOutside,
  LowestOutside,
  HighestOfOrAny,
};

// The card a rule plays, named by a hand query.
struct CardPick {
  Query Ask;
  SuitName Suit;
  int Position = 0;  // of the trick card LowestAbove and HighestBelow measure against
};
constexpr CardPick HighestOf(SuitName suit) { return {Query::HighestOf, suit}; }
constexpr CardPick LowestOf(SuitName suit) { return {Query::LowestOf, suit}; }
constexpr CardPick LowestAbove(SuitName suit, TrickRank rank) {
  return {Query::LowestAbove, suit, rank.Position};
}
constexpr CardPick HighestBelow(SuitName suit, TrickRank rank) {
  return {Query::HighestBelow, suit, rank.Position};
}
constexpr CardPick HighestOutside(SuitName suit) { return {Query::HighestOutside, suit}; }
constexpr CardPick LowestOutside(SuitName suit) { return {Query::LowestOutside, suit}; }
constexpr CardPick HighestOfOrAny(SuitName suit) { return {Query::HighestOfOrAny, suit}; }

struct Rule {
  std::string_view Label;
  Condition When;
  CardPick Card;
};

// When a block applies: its play mode and whose nil it protects.
enum class EntryKind : std::uint8_t {
  NoNil,           // no NilWatch set
  Nil,             // N(Position) set
  AnyNil,          // some NilWatch set
  LeadToWin,       // max, and no nil to protect but the partner's, or MustWin
  NoEarlierBlock,  // no block before it applied
};
struct Entry {
  EntryKind Kind;
  PlayMode Mode = PlayMode::Max;
  int Position = 0;
};
struct NilCondition {
  EntryKind Kind;
  int Position = 0;
};
inline constexpr NilCondition NoNil{EntryKind::NoNil};
inline constexpr NilCondition AnyNil{EntryKind::AnyNil};
constexpr NilCondition Nil(int position) { return {EntryKind::Nil, position}; }
constexpr Entry WhenMax(NilCondition nil) { return {nil.Kind, PlayMode::Max, nil.Position}; }
constexpr Entry WhenMin(NilCondition nil) { return {nil.Kind, PlayMode::Min, nil.Position}; }
inline constexpr Entry LeadToWin{EntryKind::LeadToWin};
inline constexpr Entry NoEarlierBlock{EntryKind::NoEarlierBlock};

using Rules = std::span<const Rule>;

// Rules are tried in order, a later one that holds replacing an earlier one,
// unless the block stops at the first rule that holds.
struct Block {
  std::string_view Label;
  Entry When;
  std::array<Rules, 3> Groups;  // read one after the other as one list
  bool FirstRuleEnds = false;
};

inline constexpr bool FirstRuleEnds = true;

}  // namespace vantor::rules

namespace vantor {

// Runs every block whose entry holds, in order; the last one decides. Returns
// the chosen slot, 1 when no rule picked a card.
int RunBlocks(std::span<const rules::Block> blocks, const Situation& situation,
              DecisionTrace& trace);

std::span<const rules::Block> LeadBlocks();
std::span<const rules::Block> SecondHandBlocks();
std::span<const rules::Block> ThirdHandBlocks();
std::span<const rules::Block> FourthHandBlocks();

}  // namespace vantor
