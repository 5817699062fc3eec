#pragma once

#include <cstdint>

#include "CardCode.h"
#include "OneBased.h"
#include "Phase.h"
#include "Seat.h"

namespace vantor {

inline constexpr int CardsPerHand = 13;
inline constexpr int DeckSize = 52;
inline constexpr int HandCapacity = 64;

// A bid slot holds NotBid until its seat has bid; 0 is nil.
inline constexpr int NotBid = 20;

// HandStartState values.
inline constexpr int HandDealt = 1;
inline constexpr int HandBegun = 2;

using HandRow = OneBased<CardCode, HandCapacity>;
using HandRankRow = OneBased<RankValue, HandCapacity>;

// Everything about the game on the table. Per-partnership arrays hold
// partnership 1 (seats 1 and 3) first.
struct TableState {
  std::int32_t GamesCounter = 0;  // the player's recorded games + 1
  std::int32_t HandNo = 0;        // only the low byte is counted
  OneBased<std::int32_t, 2> TeamTricks;
  OneBased<std::int32_t, 2> TeamScore;
  std::int32_t ScoreBefore = 0;
  OneBased<RankValue, DeckSize> DeckRanks;
  OneBased<CardCode, DeckSize> Deck;
  bool GameRunning = false;
  bool GameOver = false;
  std::uint8_t PlayedNext = 1;
  unsigned char TrumpSuit = SuitChar::Spades;
  OneBased<std::uint8_t, SeatCount> CardsLeft;
  std::uint8_t HandStartState = 0;
  vantor::Phase Phase = vantor::Phase::NoHand;
  OneBased<CardCode, DeckSize> PlayedList;
  SeatIndex FirstBidder = 1;
  std::int32_t GameResult = 0;  // TeamScore[2] - TeamScore[1] after the last scored hand
  std::int32_t ScoreAfter = 0;  // ScoreBefore + GameResult
  OneBased<CardCode, 4> TrickCards;
  OneBased<RankValue, 4> TrickRanks;
  unsigned char LedSuit = SuitChar::None;
  SeatIndex Leader = 1;  // led the current trick; its winner once decided
  OneBased<HandRow, SeatCount> Hands;
  OneBased<HandRankRow, SeatCount> HandRanks;
  std::uint8_t TrickPosition = 1;  // 5 = trick complete
  std::uint8_t TrickNo = 1;
  SeatIndex ShownLeader = 1;  // led the trick now drawn on the table
  bool KeepHandNo = false;
  OneBased<std::int32_t, SeatCount> Bids;
  OneBased<std::int32_t, SeatCount> SeatTricks;
  OneBased<OneBased<bool, 4>, SeatCount> VoidTable;  // seat x suit index
  OneBased<std::int32_t, 2> TeamBags;
  bool TrumpBroken = false;

  friend bool operator==(const TableState&, const TableState&) = default;
};

}  // namespace vantor
