#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "AccountStore.h"

namespace vantor::service {

// What the account requests accept; every other value is refused.
bool IsPassword(std::string_view text);
bool IsEMail(std::string_view text);
bool IsDate(std::string_view text);
bool IsProfileField(std::string_view text);
// A real number within [-limit, limit], written with "." and digits.
std::optional<double> RealIn(std::string_view text, double limit);
// The values a game record can hold: never a negative game count, never more
// games in a cycle than a cycle has.
bool IsPossibleRecord(const GameRecord& record);
// Free text of a chat line or its time stamp: printable, without the spaces
// and signs that separate a reply's values.
bool IsChatText(std::string_view text, int limit);

inline constexpr int CycleLength = 20;
inline constexpr double RatingLimit = 1e6;
inline constexpr int ChatTextLimit = 80;
inline constexpr int ChatStampLimit = 60;

}  // namespace vantor::service
