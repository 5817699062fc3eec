#pragma once

#include <QJsonObject>

#include "Scoring.h"

namespace vantor::sim {

double Rounded(double value, int decimals);
double Percent(int part, int whole);

// How each partnership bid over all hands played: partnership 1 first.
struct BiddingRecord {
  int Hands = 0;
  OneBased<int, 2> BidsMade;
  OneBased<int, 2> NilBids;
  OneBased<int, 2> NilsMade;
  OneBased<int, 2> Bags;
  OneBased<int, 2> Points;  // hand scores added up

  void Count(const TableState& state, const HandScore& score);
  // Adds another record, its partnerships swapped when `swapped`.
  void Add(const BiddingRecord& other, bool swapped);
  void AddTo(QJsonObject& summary) const;
};

}  // namespace vantor::sim
