#include "WorldListRequests.h"

#include "ReplyReaders.h"
#include "ServiceEndpoints.h"
#include "ServiceRequest.h"

namespace vantor::online {
namespace {

Reply ToWorldList(WireRequest wire) {
  return Exchange({CurrentOnline().Endpoints.WorldList, std::move(wire)});
}

std::optional<std::vector<WorldRecord>> RecordsOf(const Reply& reply) {
  if (!reply) return std::nullopt;
  return ReadWorldRecords(*reply);
}

std::optional<long long> NumberOf(const Reply& reply) {
  if (!reply) return std::nullopt;
  return ReadNumber(*reply);
}

}  // namespace

std::optional<std::vector<WorldRecord>> FetchWorldList(int list) {
  return RecordsOf(ToWorldList(WorldListRequest(list)));
}

std::optional<long long> FetchWorldListSize(int list) {
  return NumberOf(ToWorldList(WorldListSizeRequest(list)));
}

std::optional<std::vector<WorldRecord>> FetchOwnResults(int list, const std::string& nick,
                                                        const std::string& city) {
  return RecordsOf(ToWorldList(OwnResultsRequest(list, nick, city)));
}

std::optional<long long> SendResult(const ResultPost& result) {
  return NumberOf(ToWorldList(PostResultRequest(result)));
}

}  // namespace vantor::online
