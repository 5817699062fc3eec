#include "StatisticsRoute.h"

#include "FieldRequest.h"
#include "NameCheck.h"
#include "ReplyText.h"
#include "ValueRules.h"

namespace vantor::service {
namespace {

std::optional<int> Game(std::string_view text) {
  const auto gid = NumberIn(text, 0, 99999);
  if (!gid || !IsStatisticsGame(static_cast<int>(*gid))) return std::nullopt;
  return static_cast<int>(*gid);
}

HttpReply Totals(const std::vector<std::string>& v, ServiceStore& store) {
  const auto gid = Game(v[0]);
  if (!gid) return Refused();
  return TotalsReply(store.Totals(*gid));
}

HttpReply Start(const std::vector<std::string>& v, ServiceStore& store) {
  const auto gid = Game(v[0]);
  const auto unique = NumberIn(v[2], 0, 1);
  if (!gid || v[1] != "1" || !unique) return Refused();
  store.CountStart(*gid, *unique == 1);
  return StatusReply();
}

HttpReply Like(const std::vector<std::string>& v, ServiceStore& store) {
  const auto gid = Game(v[0]);
  if (!gid || v[1] != "1" || !online::IsValidName(v[2], online::NickLimit)) return Refused();
  store.CountLike(*gid, v[2]);
  return StatusReply();
}

HttpReply GameReport(const std::vector<std::string>& v, ServiceStore& store) {
  const auto gid = Game(v[0]);
  if (!gid) return Refused();
  online::GameCounters counters{};
  for (int i = 0; i < online::GameCounterCount; ++i) {
    const auto count = NumberIn(v[i + 1], 0, CounterLimit);
    if (!count) return Refused();
    counters[i] = static_cast<int>(*count);
  }
  store.AddGameCounters(*gid, counters);
  return StatusReply();
}

const FieldRequest Requests[] = {
    {{"gid"}, Totals},
    {{"gid", "stat1", "stat2"}, Start},
    {{"gid", "stat3", "stat4"}, Like},
    {{"gid", "R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10", "R11", "R12"},
     GameReport},
};

}  // namespace

HttpReply StatisticsReply(const online::Fields& fields, ServiceStore& store) {
  return Dispatch(Requests, fields, store);
}

}  // namespace vantor::service
