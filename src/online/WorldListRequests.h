#pragma once

#include <optional>
#include <string>
#include <vector>

#include "WorldListWire.h"

namespace vantor::online {

// Each waits for its reply (at most the time-out); nothing means failure.
std::optional<std::vector<WorldRecord>> FetchWorldList(int list);
std::optional<long long> FetchWorldListSize(int list);
std::optional<std::vector<WorldRecord>> FetchOwnResults(int list, const std::string& nick,
                                                        const std::string& city);
// The place the posted result earned.
std::optional<long long> SendResult(const ResultPost& result);

}  // namespace vantor::online
