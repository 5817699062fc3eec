#include "BiddingRecord.h"

#include <QJsonArray>
#include <cmath>

namespace vantor::sim {

double Rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

double Percent(int part, int whole) { return whole == 0 ? 0.0 : Rounded(100.0 * part / whole, 1); }

void BiddingRecord::Count(const TableState& state, const HandScore& score) {
  ++Hands;
  for (int team = 1; team <= 2; ++team) {
    if (score.Tricks[team] >= score.Order[team]) ++BidsMade[team];
    Bags[team] += score.Bust[team];
    Points[team] += score.RoundScore[team];
  }
  for (SeatIndex seat = 1; seat <= SeatCount; ++seat) {
    if (state.Bids[seat] != 0) continue;
    ++NilBids[PartnershipOf(seat)];
    if (state.SeatTricks[seat] == 0) ++NilsMade[PartnershipOf(seat)];
  }
}

void BiddingRecord::Add(const BiddingRecord& other, bool swapped) {
  Hands += other.Hands;
  for (int team = 1; team <= 2; ++team) {
    const int from = swapped ? 3 - team : team;
    BidsMade[team] += other.BidsMade[from];
    NilBids[team] += other.NilBids[from];
    NilsMade[team] += other.NilsMade[from];
    Bags[team] += other.Bags[from];
    Points[team] += other.Points[from];
  }
}

void BiddingRecord::AddTo(QJsonObject& summary) const {
  QJsonArray bidsMade;
  QJsonArray nilBids;
  QJsonArray nilsMade;
  QJsonArray bagsPerHand;
  for (int team = 1; team <= 2; ++team) {
    bidsMade.append(Percent(BidsMade[team], Hands));
    nilBids.append(NilBids[team]);
    nilsMade.append(Percent(NilsMade[team], NilBids[team]));
    bagsPerHand.append(Hands == 0 ? 0.0 : Rounded(static_cast<double>(Bags[team]) / Hands, 2));
  }
  summary["bidsMadePercent"] = bidsMade;
  summary["nilBids"] = nilBids;
  summary["nilsMadePercent"] = nilsMade;
  summary["bagsPerHand"] = bagsPerHand;
}

}  // namespace vantor::sim
