#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor::online {

// The service's replies are read as one 8-bit string. A record's values are
// numbered from 1, as the service numbers them: Tokens[0] is always empty.
using RecordTokens = std::vector<std::string>;

// True when the two-letter marker occurs anywhere, even inside a word.
bool HasMarker(std::string_view reply, std::string_view marker);
// The text after the last "$" that is not the final character must begin
// with "ok".
bool ReadStatus(std::string_view reply);
// The decimal digits right after the last "$".
std::optional<long long> ReadNumber(std::string_view reply);
// From the first "$" to the next "$" or the end; no "$" gives no values.
RecordTokens ReadRecord(std::string_view reply);
// Records each after a "$" up to the next "*", at most ten.
std::vector<RecordTokens> ReadList(std::string_view reply);

inline constexpr std::size_t MostListRecords = 10;

// Token i of a record, or the fallback when the record is shorter.
std::string TokenOr(const RecordTokens& tokens, std::size_t i, std::string_view fallback);

}  // namespace vantor::online
