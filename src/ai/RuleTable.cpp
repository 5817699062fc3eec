#include "RuleTable.h"

#include "NilWatch.h"

namespace vantor {
namespace {

using namespace rules;

int SuitIndex(SuitName suit, const Situation& s) {
  switch (suit) {
    case SuitName::Led: return s.Led;
    case SuitName::Trump: return SpadeSuit;
    case SuitName::Hearts: return 1;
    case SuitName::Diamonds: return 2;
    case SuitName::Clubs: return 3;
  }
  return 0;
}

bool Compares(const Fact& fact, const Situation& s) {
  const int suit = SuitIndex(fact.Suit, s);
  const int rank = fact.Of == Extreme::Max ? s.Hand.MaxRank(suit) : s.Hand.MinRank(suit);
  const int pivot = s.TrickRank[fact.Position] + fact.Margin;
  switch (fact.Rel) {
    case Relation::Above: return rank > pivot;
    case Relation::Below: return rank < pivot;
    case Relation::AtLeast: return rank >= pivot;
  }
  return false;
}

bool Holds(const Fact& fact, const Situation& s) {
  switch (fact.Kind) {
    case FactKind::Always: return true;
    case FactKind::WinnerIs: return s.Winner == fact.Position;
    case FactKind::Holds: return s.Hand.HasSuit(SuitIndex(fact.Suit, s));
    case FactKind::VoidIn: return !s.Hand.HasSuit(SuitIndex(fact.Suit, s));
    case FactKind::LedIsTrump: return s.Led == SpadeSuit;
    case FactKind::LedNotTrump: return s.Led != SpadeSuit;
    case FactKind::FollowedAt: return s.TrickSuit[fact.Position] == s.Led;
    case FactKind::RuffedAt: return s.TrickSuit[fact.Position] == SpadeSuit && s.Led != SpadeSuit;
    case FactKind::Compare: return Compares(fact, s);
    case FactKind::PartnerVoidInLed: return s.PartnerVoidInLed;
    case FactKind::PartnerNotVoidInLed: return !s.PartnerVoidInLed;
    case FactKind::PreviousVoidInLed: return s.PreviousVoidInLed;
    case FactKind::PreviousNotVoidInLed: return !s.PreviousVoidInLed;
    case FactKind::NilWatched: return s.NilWatch[fact.Position];
    case FactKind::NilNotWatched: return !s.NilWatch[fact.Position];
    case FactKind::HoldsSideSuit: return s.Hand.HasSideSuit();
    case FactKind::NoSideSuit: return !s.Hand.HasSideSuit();
    case FactKind::OpponentMayHoldSpades: return s.OpponentMayHoldSpades;
    case FactKind::TrumpBroken: return s.TrumpBroken;
    case FactKind::HoldsMaster: {
      const int suit = SuitIndex(fact.Suit, s);
      return HoldsMaster(s.Hand.Held(suit), s.Played[suit]);
    }
  }
  return false;
}

bool Holds(const Condition& condition, const Situation& s) {
  for (std::size_t i = 0; i < condition.Count; ++i) {
    if (!Holds(condition.Facts[i], s)) return false;
  }
  return true;
}

int Pick(const CardPick& card, const Situation& s) {
  const int suit = SuitIndex(card.Suit, s);
  switch (card.Ask) {
    case Query::HighestOf: return s.Hand.HighestOf(suit);
    case Query::LowestOf: return s.Hand.LowestOf(suit);
    case Query::LowestAbove: return s.Hand.LowestAbove(suit, s.TrickRank[card.Position]);
    case Query::HighestBelow: return s.Hand.HighestBelow(suit, s.TrickRank[card.Position]);
    case Query::HighestOutside: return s.Hand.HighestOutside(suit);
    case Query::LowestOutside: return s.Hand.LowestOutside(suit);
    case Query::HighestOfOrAny: return s.Hand.HighestOfOrAny(suit);
  }
  return 1;
}

bool Enters(const Entry& entry, const Situation& s, bool earlierBlockApplied) {
  switch (entry.Kind) {
    case EntryKind::NoNil: return s.Mode == entry.Mode && !AnyNilWatched(s.NilWatch);
    case EntryKind::Nil: return s.Mode == entry.Mode && s.NilWatch[entry.Position];
    case EntryKind::AnyNil: return s.Mode == entry.Mode && AnyNilWatched(s.NilWatch);
    case EntryKind::LeadToWin:
      return s.Mode == PlayMode::Max && (!AnyNilWatched(s.NilWatch) || s.NilWatch[3] || s.MustWin);
    case EntryKind::NoEarlierBlock: return !earlierBlockApplied;
  }
  return false;
}

}  // namespace

int RunBlocks(std::span<const Block> blocks, const Situation& situation, DecisionTrace& trace) {
  int choice = 1;
  bool applied = false;
  for (const Block& block : blocks) {
    if (!Enters(block.When, situation, applied)) continue;
    applied = true;
    choice = 1;
    trace.Append(block.Label);
    bool done = false;
    for (const Rules group : block.Groups) {
      for (const Rule& rule : group) {
        if (done || !Holds(rule.When, situation)) continue;
        choice = Pick(rule.Card, situation);
        trace.Append(rule.Label);
        done = block.FirstRuleEnds;
      }
    }
  }
  return choice;
}

}  // namespace vantor
