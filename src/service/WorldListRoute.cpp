#include "WorldListRoute.h"

#include "FieldRequest.h"
#include "NameCheck.h"
#include "ReplyText.h"
#include "SettingsFile.h"
#include "ValueRules.h"

namespace vantor::service {
namespace {

constexpr int ListLength = 10;

std::optional<int> ResultList(std::string_view text) {
  const auto list = NumberIn(text, 0, 99999);
  if (!list || !IsResultList(static_cast<int>(*list))) return std::nullopt;
  return static_cast<int>(*list);
}

bool IsPlayer(const std::string& nick, const std::string& city) {
  return online::IsValidName(nick, online::NickLimit) &&
         online::IsValidName(city, online::CityLimit);
}

HttpReply TopTen(const std::vector<std::string>& values, ServiceStore& store) {
  const auto list = ResultList(values[0]);
  if (!list) return Refused();
  return ListReply(store.TopResults(*list, ListLength), *list);
}

HttpReply ListSize(const std::vector<std::string>& values, ServiceStore& store) {
  const auto list = ResultList(values[0]);
  if (!list) return Refused();
  return NumberReply(store.ResultCount(*list));
}

HttpReply OwnResults(const std::vector<std::string>& values, ServiceStore& store) {
  const auto list = ResultList(values[0]);
  if (!list || !IsPlayer(values[1], values[2])) return Refused();
  return ListReply(store.ResultsOf(*list, values[1], values[2], ListLength), *list);
}

// gid, nick, city, country, score, R7, R8, R9, R10
HttpReply PostResult(const std::vector<std::string>& v, ServiceStore& store) {
  const auto list = ResultList(v[0]);
  const auto score = NumberIn(v[4], -ScoreLimit, ScoreLimit);
  if (!list || !score || !IsPlayer(v[1], v[2]) || !IsCountryCode(v[3]) || !IsSexLetter(v[5]) ||
      !IsSideValue(v[6]) || !IsSideValue(v[7]) || !IsSideValue(v[8]))
    return Refused();
  online::WorldRecord result{0, static_cast<int>(*score), v[1], v[3], v[2], v[5], v[6], v[7], v[8]};
  return NumberReply(store.AddResult(result, *list));
}

const FieldRequest Requests[] = {
    {{"gid"}, TopTen},
    {{"rgid"}, ListSize},
    {{"gid", "nick", "city"}, OwnResults},
    {{"gid", "nick", "city", "country", "score", "R7", "R8", "R9", "R10"}, PostResult},
};

}  // namespace

HttpReply WorldListReply(const online::Fields& fields, ServiceStore& store) {
  return Dispatch(Requests, fields, store);
}

}  // namespace vantor::service
