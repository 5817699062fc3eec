#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vantor::online {

// What the service's configuration text says. Entries are a key, one
// separator character and a value up to the next "#"; only the first
// occurrence of a key counts. A value without its closing "#" runs to the end.
struct ServiceConfig {
  bool ChatOn = true;
  bool WorldListsOn = true;
  std::optional<std::string> WorldListEndpoint;  // only while the lists are on
  std::optional<std::string> StatisticsEndpoint;
  std::optional<std::string> AccountEndpoint;
  // Shown once at start-up; the third line is a link.
  std::optional<std::array<std::string, 3>> StartupNotice;
  std::string DownloadLink;
  std::string StoreLink;
};

ServiceConfig ReadServiceConfig(std::string_view text);

// The value of the first entry `key`; nothing when the key is absent.
std::optional<std::string> ConfigValue(std::string_view text, std::string_view key);

}  // namespace vantor::online
