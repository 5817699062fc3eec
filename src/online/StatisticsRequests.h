#pragma once

#include <functional>
#include <optional>
#include <string>

#include "StatisticsWire.h"

namespace vantor {
struct Settings;
}

namespace vantor::online {

// Waits for the totals (at most the time-out); nothing means failure.
std::optional<StatTotals> FetchStatistics();
// Waits; true when the service counted the like.
bool SendLike(const std::string& nick);
// The counters of a finished game; nobody waits for the outcome.
void SendGameReport(const GameCounters& counters);

// The start count at start-up, in the background: unless the club file's
// marker forbids it, the start is counted (as the first one until that has
// succeeded once) and `writeSettings` runs when the reply is in.
void CountStart(const std::string& startCountMarker, Settings& settings,
                std::function<void()> writeSettings);

}  // namespace vantor::online
