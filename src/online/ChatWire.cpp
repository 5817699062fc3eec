#include "ChatWire.h"

#include <algorithm>

#include "NameCheck.h"
#include "ServiceNumbers.h"

namespace vantor::online {
namespace {

constexpr std::string_view NewsMarker = "QelNews";
constexpr std::size_t NewsDigits = 5;

}  // namespace

std::string CleanChatText(std::string_view text) { return WithNameCharactersOnly(text); }

std::string ShownChatText(std::string_view text) {
  std::string shown(text);
  std::replace(shown.begin(), shown.end(), '_', ' ');
  return shown;
}

// The local time and date keep their signs, all but those that would split
// a reply or a request: a date written "13. 12. 2026" has spaces.
std::string ChatStamp(std::string_view time, std::string_view date, std::string_view title) {
  std::string stamp = std::string(time) + "_" + std::string(date);
  std::replace_if(
      stamp.begin(), stamp.end(),
      [](char c) { return std::string_view(" $*~&=").find(c) != std::string_view::npos; }, '_');
  return stamp + "_" + CleanChatText(title);
}

long long NewestMessage(const std::vector<WorldRecord>& messages) {
  long long newest = 0;
  for (const WorldRecord& message : messages)
    if (message.Nick != NoValue) newest = std::max<long long>(newest, message.Score);
  return newest;
}

long long NewsNumber(std::string_view page) {
  const std::size_t marker = page.find(NewsMarker);
  if (marker == std::string_view::npos) return 0;
  const std::string_view digits = page.substr(marker + NewsMarker.size(), NewsDigits);
  const auto number = ReadInteger(digits);
  return number && *number > 0 ? *number : 0;
}

}  // namespace vantor::online
