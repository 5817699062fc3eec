#include "ServiceConfigText.h"

namespace vantor::online {
namespace {

constexpr std::string_view NoticeKey = "NewsVantor5.3";

bool Has(std::string_view text, std::string_view key) {
  return text.find(key) != std::string_view::npos;
}

// The text after the first "key" and its separator.
std::optional<std::string_view> AfterKey(std::string_view text, std::string_view key) {
  const std::size_t at = text.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  const std::size_t start = at + key.size() + 1;
  return start <= text.size() ? text.substr(start) : std::string_view();
}

// The value up to the next "#" and the text after that "#".
std::string_view TakeValue(std::string_view& rest) {
  const std::size_t end = rest.find('#');
  const std::string_view value = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return value;
}

std::optional<std::array<std::string, 3>> ReadNotice(std::string_view text) {
  auto rest = AfterKey(text, NoticeKey);
  if (!rest || TakeValue(*rest) != "Y") return std::nullopt;
  std::array<std::string, 3> lines;
  for (std::string& line : lines) line = TakeValue(*rest);
  return lines;
}

}  // namespace

std::optional<std::string> ConfigValue(std::string_view text, std::string_view key) {
  auto rest = AfterKey(text, key);
  if (!rest) return std::nullopt;
  return std::string(TakeValue(*rest));
}

ServiceConfig ReadServiceConfig(std::string_view text) {
  ServiceConfig config;
  config.ChatOn = !Has(text, "CTGamesPause");
  config.WorldListsOn = !Has(text, "WTGamesPause");
  if (config.WorldListsOn) config.WorldListEndpoint = ConfigValue(text, "WTGamesPatt");
  config.StatisticsEndpoint = ConfigValue(text, "StatPath");
  config.AccountEndpoint = ConfigValue(text, "AccPath");
  config.StartupNotice = ReadNotice(text);
  config.DownloadLink = ConfigValue(text, "DownLoad_Link_Vantor").value_or("");
  config.StoreLink = ConfigValue(text, "Google_Play_Link_Vantor").value_or("");
  return config;
}

}  // namespace vantor::online
