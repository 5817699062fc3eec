#include "ExpertPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "ChooseCard.h"
#include "ComputerBid.h"
#include "EndgameSolver.h"
#include "Hand.h"
#include "SeenCards.h"

namespace vantor {
namespace {

using namespace expert;

// How much likelier a deal is when the rule-table bid of a seat's cards
// matches the bid it made, by how far the two lie apart.
constexpr std::array<double, 4> BidAgreement = {1.0, 0.4, 0.1, 0.03};
constexpr double NilDisagreement = 0.1;
// The rule tables' card stands unless another scores this many points more
// on average: over a few dozen deals smaller gains are mostly chance.
constexpr double ClearGain = 2.0;

// The same table always imagines the same deals.
std::uint64_t DecisionSeed(const TableState& table, SeatIndex seat) {
  std::uint64_t hash = 1469598103934665603ULL;
  auto mix = [&hash](std::uint64_t value) {
    hash ^= value;
    hash *= 1099511628211ULL;
  };
  mix(static_cast<std::uint64_t>(seat));
  for (int slot = 1; slot <= CardsPerHand; ++slot)
    mix(table.Hands[seat][slot].Rank * 256u + table.Hands[seat][slot].Suit);
  for (const CardCode card : table.PlayedList) mix(card.Rank * 256u + card.Suit);
  for (const CardCode card : table.TrickCards) mix(card.Rank * 256u + card.Suit);
  for (const std::int32_t bid : table.Bids) mix(static_cast<std::uint64_t>(bid));
  for (const std::int32_t score : table.TeamScore) mix(static_cast<std::uint64_t>(score));
  return hash;
}

Outlook OutlookOf(const TableState& table) {
  Outlook outlook;
  outlook.Bags = {table.TeamBags[1], table.TeamBags[2]};
  return outlook;
}

void WriteHand(TableState& scratch, SeatIndex seat, CardMask cards) {
  int slot = 1;
  for (CardMask rest = cards; rest != 0; rest &= rest - 1) {
    scratch.Hands[seat][slot] = CodeOf(Lowest(rest));
    scratch.HandRanks[seat][slot] = static_cast<RankValue>(RankOf(Lowest(rest)) + 1);
    ++slot;
  }
  for (; slot <= CardsPerHand; ++slot) {
    scratch.Hands[seat][slot] = EmptyCard;
    scratch.HandRanks[seat][slot] = NoRank;
  }
  SortHand(scratch, seat);
}

// The bids as they stood when `seat` bid: those before it in the bidding order.
void BidsBefore(const TableState& table, SeatIndex seat, TableState& scratch) {
  scratch.Bids.fill(NotBid);
  for (SeatIndex other = table.FirstBidder; other != seat; other = NextSeat(other)) {
    scratch.Bids[other] = table.Bids[other];
  }
}

// The rule-table bid of `seat` holding `cards`, with the bids before it as given.
int TableBid(TableState& scratch, SeatIndex seat, CardMask cards) {
  WriteHand(scratch, seat, cards);
  ComputerBid(scratch, seat, NotBid);
  return scratch.Bids[seat];
}

double Agreement(int modelBid, int madeBid) {
  if ((modelBid == 0) != (madeBid == 0)) return NilDisagreement;
  const auto apart = static_cast<std::size_t>(std::abs(modelBid - madeBid));
  return BidAgreement[std::min(apart, BidAgreement.size() - 1)];
}

// How well a deal explains the bids the other seats made.
double DealWeight(const TableState& table, const SeenCards& seen, const Position& deal) {
  TableState scratch = table;
  double weight = 1.0;
  for (int index = 0; index < Seats; ++index) {
    const SeatIndex seat = index + 1;
    if (index == seen.Seat || table.Bids[seat] == NotBid) continue;
    BidsBefore(table, seat, scratch);
    const CardMask dealt = deal.Hands[static_cast<std::size_t>(index)] |
                           seen.PlayedBy[static_cast<std::size_t>(index)];
    weight *= Agreement(TableBid(scratch, seat, dealt), table.Bids[seat]);
  }
  return weight;
}

// The cards not yet played to a finished trick, as this seat sees them.
CardMask OutCards(const SeenCards& seen) {
  CardMask out = seen.Unseen | seen.Table.Hands[static_cast<std::size_t>(seen.Seat)];
  for (int i = 0; i < seen.Table.Played; ++i)
    out |= Bit(seen.Table.Trick[static_cast<std::size_t>(i)]);
  return out;
}

int SlotOf(const TableState& table, SeatIndex seat, CardIndex card) {
  for (int slot = 1; slot <= table.CardsLeft[seat]; ++slot) {
    if (IndexOf(table.Hands[seat][slot]) == card) return slot;
  }
  return 1;
}

std::size_t BestIndex(const std::vector<double>& totals) {
  return static_cast<std::size_t>(std::max_element(totals.begin(), totals.end()) - totals.begin());
}

}  // namespace

ExpertBudget BudgetForMilliseconds(int ms) {
  ExpertBudget budget;
  budget.Deals = std::max(1, ms * DealsPerMillisecond);
  return budget;
}

int ExpertCard(const TableState& table, SeatIndex seat, const ExpertBudget& budget) {
  const SeenCards seen = ReadTable(table, seat);
  const CardMask legal = LegalCards(seen.Table);
  const CardMask out = OutCards(seen);
  std::vector<CardIndex> cards;
  for (CardMask rest = DistinctCards(out, legal); rest != 0; rest &= rest - 1) {
    cards.push_back(Lowest(rest));
  }
  const int ruleSlot = ChooseCard(table, seat).Slot;
  if (cards.size() <= 1) return ruleSlot;
  std::mt19937_64 random(DecisionSeed(table, seat));
  const int team = seen.Seat % 2;
  const Outlook outlook = OutlookOf(table);
  std::vector<double> totals(cards.size(), 0.0);
  double weights = 0.0;
  for (int deal = 0; deal < budget.Deals; ++deal) {
    const Position dealt = ImagineDeal(seen, random);
    const double weight = DealWeight(table, seen, dealt);
    weights += weight;
    for (std::size_t i = 0; i < cards.size(); ++i) {
      Position next = dealt;
      Play(next, cards[i]);
      totals[i] += weight * PlayOut(next, team, outlook, budget.EndgameCards);
    }
  }
  const std::size_t best = BestIndex(totals);
  const CardIndex ruleCard = StandIn(out, legal, IndexOf(table.Hands[seat][ruleSlot]));
  const auto rule =
      static_cast<std::size_t>(std::find(cards.begin(), cards.end(), ruleCard) - cards.begin());
  if (rule < cards.size() && totals[best] - totals[rule] <= ClearGain * weights) return ruleSlot;
  return SlotOf(table, seat, cards[best]);
}

}  // namespace vantor
