#pragma once

#include <array>
#include <optional>
#include <string>

#include "ServiceWire.h"

namespace vantor::online {

inline constexpr int GameCounterCount = 12;
using GameCounters = std::array<int, GameCounterCount>;  // "R1" ... "R12"

// The totals of all players.
struct StatTotals {
  long long Starts = 0;
  long long UniqueStarts = 0;
  long long Likes = 0;
  std::string LastLike = NoValue;
  std::array<long long, GameCounterCount> Games{};
  bool operator==(const StatTotals&) const = default;
};

// How a finished game counts.
struct FinishedGame {
  bool Lan = false;
  bool LanServer = false;
  bool TournamentSeatOne = false;
  int GamesCounter = 0;  // the player's games, this one included
  int Result = 0;        // own partnership's total minus the opponents'
};

GameCounters CountersOf(const FinishedGame& game);

WireRequest ReadStatisticsRequest();
WireRequest StartCountRequest(bool firstStart);
WireRequest LikeRequest(const std::string& nick);
WireRequest GameReportRequest(const GameCounters& counters);

// Values missing from the reply keep their defaults; nothing when a value
// that is there is not a number.
std::optional<StatTotals> ReadStatTotals(std::string_view reply);

}  // namespace vantor::online
