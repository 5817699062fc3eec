#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantor {

// Record files are fixed columns of code page 1251 bytes: one byte, one column.

// Padded with spaces on the left to `width`, then cut to `width`.
std::string RightAligned(std::string_view text, std::size_t width);
// Padded with spaces on the right to `width`, then cut to `width`.
std::string LeftAligned(std::string_view text, std::size_t width);
// Columns first..last (1-based, inclusive) of a line; what lies beyond its end is left out.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t last);

// `value` with `decimals` places after a comma, the way the record files write decimals.
std::string CommaDecimal(double value, int decimals);
// Reads a number written with a comma or a point, spaces around it allowed.
bool ParseDecimal(std::string_view text, double& value);
// Reads a whole number, spaces around it allowed.
bool ParseInteger(std::string_view text, int& value);

// The three control sums the record files protect their lines with: the sum
// of the byte values of all bytes, of those at even positions and of those at
// positions divisible by 3 (1-based).
struct ByteSums {
  std::int64_t All = 0;
  std::int64_t Even = 0;
  std::int64_t Third = 0;
};
ByteSums SumBytes(std::string_view bytes);

// `value` as `digits` decimal digits with leading zeros.
std::string ZeroPadded(std::int64_t value, int digits);

}  // namespace vantor
