#include "ValueRules.h"

#include <charconv>

#include "NameCheck.h"
#include "ServiceWire.h"

namespace vantor::service {

bool IsResultList(int list) {
  return list == online::ThisPlatformList || list == online::MobileList ||
         list == online::AccountList;
}

bool IsStatisticsGame(int gid) { return gid == online::ThisPlatformList; }

std::optional<long long> NumberIn(std::string_view text, long long low, long long high) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

bool IsSexLetter(std::string_view text) { return text == "M" || text == "W"; }

bool IsSideValue(std::string_view text) {
  return text == online::NoValue || online::IsValidName(text, online::CityLimit);
}

}  // namespace vantor::service
