#include <QJsonDocument>
#include <QJsonObject>
#include <iostream>

#include "ComputerBid.h"
#include "SimCommands.h"
#include "SimInput.h"

namespace vantor::sim {
namespace {

int CheckBid(int bid, const std::string& what) {
  if (bid > 13 && bid != NotBid) throw InputError(what + " must be 0 to 13, or 20 for not bid yet");
  return bid;
}

}  // namespace

int RunBid(std::span<char*> args) {
  if (!args.empty()) throw InputError("bid takes no arguments, only JSON on standard input");
  const QJsonObject input = ReadInputObject();
  const int seat = IntValue(input, "seat", 1, SeatCount);
  const std::vector<CardCode> hand = CardArray(input, "hand", CardsPerHand, CardsPerHand);
  RequireDistinct(hand);
  const std::vector<int> bids = IntArray(input, "bids", SeatCount, 0, NotBid);
  const int first = IntValue(input, "first", 1, SeatCount);
  const int given =
      input.contains("given") ? CheckBid(IntValue(input, "given", 0, NotBid), "\"given\"") : NotBid;

  TableState table;
  for (SeatIndex other = 1; other <= SeatCount; ++other) {
    table.Bids[other] = CheckBid(bids[static_cast<std::size_t>(other - 1)], "each of \"bids\"");
  }
  table.FirstBidder = first;
  for (int slot = 1; slot <= CardsPerHand; ++slot) {
    table.Hands[seat][slot] = hand[static_cast<std::size_t>(slot - 1)];
    table.HandRanks[seat][slot] = RankValueOf(table.Hands[seat][slot]);
  }
  ComputerBid(table, seat, given);
  std::cout << QJsonDocument(QJsonObject{{"bid", table.Bids[seat]}})
                   .toJson(QJsonDocument::Compact)
                   .toStdString()
            << "\n";
  return 0;
}

}  // namespace vantor::sim
