#include "ChooseCard.h"

#include "RuleTable.h"

namespace vantor {
namespace {

std::span<const rules::Block> BlocksAt(int position) {
  switch (position) {
    case 1: return LeadBlocks();
    case 2: return SecondHandBlocks();
    case 3: return ThirdHandBlocks();
    default: return FourthHandBlocks();
  }
}

// No spade on the first trick while a side suit can be discarded.
int CorrectFirstTrick(const Situation& s, int choice, DecisionTrace& trace) {
  if (s.CardsLeft != CardsPerHand || s.Led == SpadeSuit) return choice;
  if (s.Hand.SuitAt(choice) != SpadeSuit || !s.Hand.HasSideSuit()) return choice;
  trace.Append("SP");
  return s.Hand.LowestOutside(SpadeSuit);
}

int CorrectFollowSuit(const Situation& s, int choice, DecisionTrace& trace) {
  if (s.Hand.SuitAt(choice) == s.Led || !s.Hand.HasSuit(s.Led)) return choice;
  trace.Append("ERROR");
  return s.Hand.HighestOf(s.Led);
}

}  // namespace

CardChoice ChooseCard(const TableState& table, SeatIndex seat) {
  const Situation situation(table, seat);
  DecisionTrace trace;
  int choice = RunBlocks(BlocksAt(situation.Position), situation, trace);
  if (situation.Position >= 2) {
    choice = CorrectFirstTrick(situation, choice, trace);
    choice = CorrectFollowSuit(situation, choice, trace);
  }
  return {choice, trace.Finish()};
}

}  // namespace vantor
