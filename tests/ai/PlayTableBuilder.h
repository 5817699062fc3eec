#pragma once

#include <string>

#include "TrickSnapshot.h"

namespace vantor::testing_support {

// A decision of seat 1 written compactly: cards in ASCII, the four bids and
// trick counts as "3 3 3 3", voids as "3h 4s" (seat 3 void in hearts, seat 4
// in spades).
struct PlaySpot {
  static PlaySpot Lead(std::string hand);
  static PlaySpot Follow(std::string trick, std::string hand);
  PlaySpot WithBids(std::string bids, std::string tricks = "0 0 0 0") const;
  PlaySpot WithVoids(std::string voids) const;
  PlaySpot WithPlayed(std::string played) const;
  PlaySpot Broken() const;

  std::string Trick;  // lead first
  std::string Hand;
  std::string Bids = "3 3 3 3";
  std::string Tricks = "0 0 0 0";
  std::string Voids;
  std::string Played;  // completed tricks
  bool TrumpBroken = false;
  SeatIndex Seat = 1;
};

TrickSnapshot SnapshotOf(const PlaySpot& spot);

}  // namespace vantor::testing_support
