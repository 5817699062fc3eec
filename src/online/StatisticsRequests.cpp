#include "StatisticsRequests.h"

#include "ReplyReaders.h"
#include "ServiceEndpoints.h"
#include "ServiceRequest.h"
#include "Settings.h"

namespace vantor::online {
namespace {

constexpr char NoStartCountMarker[] = "idd";

ServiceRequest ToStatistics(WireRequest wire) {
  return {CurrentOnline().Endpoints.Statistics, std::move(wire)};
}

}  // namespace

std::optional<StatTotals> FetchStatistics() {
  const Reply reply = Exchange(ToStatistics(ReadStatisticsRequest()));
  if (!reply) return std::nullopt;
  return ReadStatTotals(*reply);
}

bool SendLike(const std::string& nick) {
  const Reply reply = Exchange(ToStatistics(LikeRequest(nick)));
  return reply && ReadStatus(*reply);
}

void SendGameReport(const GameCounters& counters) {
  ExchangeInBackground(ToStatistics(GameReportRequest(counters)), [](const Reply&) {});
}

void CountStart(const std::string& startCountMarker, Settings& settings,
                std::function<void()> writeSettings) {
  if (startCountMarker == NoStartCountMarker) {
    writeSettings();
    return;
  }
  const bool first = !settings.FirstStartCounted;
  ExchangeInBackground(
      ToStatistics(StartCountRequest(first)),
      [&settings, first, writeSettings = std::move(writeSettings)](const Reply& reply) {
        if (first) settings.FirstStartCounted = reply && ReadStatus(*reply);
        writeSettings();
      });
}

}  // namespace vantor::online
