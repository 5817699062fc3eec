#include "PlayTableBuilder.h"

#include <sstream>
#include <utility>

#include "TableBuilder.h"

namespace vantor::testing_support {
namespace {

OneBased<int, SeatCount> FourNumbers(const std::string& text) {
  OneBased<int, SeatCount> numbers;
  std::istringstream in(text);
  for (int seat = 1; seat <= SeatCount; ++seat) in >> numbers[seat];
  return numbers;
}

}  // namespace

PlaySpot PlaySpot::Lead(std::string hand) { return Follow("", std::move(hand)); }

PlaySpot PlaySpot::Follow(std::string trick, std::string hand) {
  PlaySpot spot;
  spot.Trick = std::move(trick);
  spot.Hand = std::move(hand);
  return spot;
}

PlaySpot PlaySpot::WithBids(std::string bids, std::string tricks) const {
  PlaySpot spot = *this;
  spot.Bids = std::move(bids);
  spot.Tricks = std::move(tricks);
  return spot;
}

PlaySpot PlaySpot::WithVoids(std::string voids) const {
  PlaySpot spot = *this;
  spot.Voids = std::move(voids);
  return spot;
}

PlaySpot PlaySpot::WithPlayed(std::string played) const {
  PlaySpot spot = *this;
  spot.Played = std::move(played);
  return spot;
}

PlaySpot PlaySpot::Broken() const {
  PlaySpot spot = *this;
  spot.TrumpBroken = true;
  return spot;
}

TrickSnapshot SnapshotOf(const PlaySpot& spot) {
  TrickSnapshot snapshot;
  snapshot.Seat = spot.Seat;
  snapshot.Hand = CardsOf(spot.Hand);
  snapshot.Trick = CardsOf(spot.Trick);
  snapshot.Played = CardsOf(spot.Played);
  snapshot.Bids = FourNumbers(spot.Bids);
  snapshot.Tricks = FourNumbers(spot.Tricks);
  std::istringstream voids(spot.Voids);
  std::string entry;
  while (voids >> entry) {
    const CardCode ofSuit = CardFromAscii(std::string("2") + entry[1]).value();
    snapshot.Voids[entry[0] - '0'][SuitIndexOf(ofSuit.Suit)] = true;
  }
  snapshot.TrumpBroken = spot.TrumpBroken;
  snapshot.CardsLeft.fill(static_cast<int>(snapshot.Hand.size()));
  return snapshot;
}

}  // namespace vantor::testing_support
