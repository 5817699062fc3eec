#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "WorldListWire.h"

namespace vantor::online {

// A chat line under the passport; the service gives it its number.
struct ChatLine {
  std::string Nick, City, Country;
  char Sex = 'M';
  std::string Stamp;  // as ChatStamp makes it
  std::string Text;   // as the player typed it
};

// Each waits for its reply (at most the time-out); nothing means failure.
std::optional<std::vector<WorldRecord>> FetchChat();
// The number the line got.
std::optional<long long> SendChatLine(const ChatLine& line);

// Without waiting: the newest chat message's number, and the news number
// (nothing when the service cannot be reached).
void FetchNewestMessage(std::function<void(std::optional<long long>)> done);
void FetchNewsNumber(std::function<void(std::optional<long long>)> done);

}  // namespace vantor::online
