#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "WorldListWire.h"

namespace vantor::online {

inline constexpr int ChatLineLimit = 80;

// A chat text or title as it goes on the wire: every character that a nick
// may not hold, the space first of all, becomes "_".
std::string CleanChatText(std::string_view text);
// How a stored text reads again: "_" shown as a space.
std::string ShownChatText(std::string_view text);
// The time stamp of a line: time "_" date "_" the game's title, without a
// space or a sign that separates the service's values.
std::string ChatStamp(std::string_view time, std::string_view date, std::string_view title);

// The number of the newest message of a list, 0 for none.
long long NewestMessage(const std::vector<WorldRecord>& messages);

// The news number: the five characters after "QelNews" in the news page; 0
// when they are missing or no number.
long long NewsNumber(std::string_view page);

}  // namespace vantor::online
