#include "StatisticsWire.h"

#include "ReplyReaders.h"
#include "ServiceNumbers.h"

namespace vantor::online {
namespace {

constexpr int CycleLength = 20;

Field Gid() { return {"gid", std::to_string(ThisPlatformList)}; }

bool ReadCount(const RecordTokens& tokens, std::size_t i, long long& out) {
  if (i >= tokens.size()) return true;
  const auto value = ReadInteger(tokens[i]);
  if (value) out = *value;
  return value.has_value();
}

}  // namespace

GameCounters CountersOf(const FinishedGame& game) {
  GameCounters counters{};
  const bool withComputer = !game.Lan;
  counters[0] = withComputer ? 1 : 0;
  counters[1] = withComputer && game.GamesCounter % CycleLength == 0 ? 1 : 0;
  counters[2] = game.Result > 0 ? game.Result : 0;
  counters[3] = game.Result < 0 ? -game.Result : 0;
  counters[4] = game.LanServer ? 1 : 0;
  counters[5] = game.TournamentSeatOne ? 1 : 0;
  return counters;
}

WireRequest ReadStatisticsRequest() { return {{Gid()}, BodyStyle::Form, ""}; }

WireRequest StartCountRequest(bool firstStart) {
  return {{Gid(), {"stat1", "1"}, {"stat2", firstStart ? "1" : "0"}}, BodyStyle::Raw, ""};
}

WireRequest LikeRequest(const std::string& nick) {
  return {{Gid(), {"stat3", "1"}, {"stat4", nick}}, BodyStyle::Raw, ""};
}

WireRequest GameReportRequest(const GameCounters& counters) {
  WireRequest request{{Gid()}, BodyStyle::Raw, ""};
  for (int i = 0; i < GameCounterCount; ++i) {
    std::string name(1, 'R');
    name += std::to_string(i + 1);
    request.Body.push_back({name, std::to_string(counters[i])});
  }
  return request;
}

std::optional<StatTotals> ReadStatTotals(std::string_view reply) {
  const RecordTokens tokens = ReadRecord(reply);
  StatTotals totals;
  bool ok = ReadCount(tokens, 1, totals.Starts) && ReadCount(tokens, 2, totals.UniqueStarts) &&
            ReadCount(tokens, 3, totals.Likes);
  totals.LastLike = TokenOr(tokens, 4, totals.LastLike);
  for (int i = 0; i < GameCounterCount; ++i) ok = ok && ReadCount(tokens, 5 + i, totals.Games[i]);
  if (!ok) return std::nullopt;
  return totals;
}

}  // namespace vantor::online
