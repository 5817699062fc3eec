#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantor::service {

// The lists results may be posted to and read from.
bool IsResultList(int list);
// The games whose statistics the service keeps.
bool IsStatisticsGame(int gid);

// A whole number within [low, high], written as plain decimal digits with an
// optional "-"; nothing otherwise.
std::optional<long long> NumberIn(std::string_view text, long long low, long long high);

// A posted result's score: what twenty games can add up to, with room.
inline constexpr long long ScoreLimit = 99999;
// One game's counter in a game report.
inline constexpr long long CounterLimit = 99999;

// "M" or "W".
bool IsSexLetter(std::string_view text);
// The free fields of a result: "#" or a short text of name characters.
bool IsSideValue(std::string_view text);

}  // namespace vantor::service
