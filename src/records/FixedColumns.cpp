#include "FixedColumns.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vantor {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string RightAligned(std::string_view text, std::size_t width) {
  std::string aligned(text.size() < width ? width - text.size() : 0, ' ');
  aligned += text;
  return aligned.substr(0, width);
}

std::string LeftAligned(std::string_view text, std::size_t width) {
  std::string aligned(text.substr(0, width));
  aligned.resize(width, ' ');
  return aligned;
}

std::string_view Columns(std::string_view line, std::size_t first, std::size_t last) {
  if (first > line.size()) return {};
  return line.substr(first - 1, last - first + 1);
}

std::string CommaDecimal(double value, int decimals) {
  // A value that rounds to zero is written without a minus sign.
  if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0.0;
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string written = text;
  if (const auto point = written.find('.'); point != std::string::npos) written[point] = ',';
  return written;
}

bool ParseDecimal(std::string_view text, double& value) {
  std::string number(Trimmed(text));
  if (const auto comma = number.find(','); comma != std::string::npos) number[comma] = '.';
  const char* end = number.data() + number.size();
  const auto [stop, error] = std::from_chars(number.data(), end, value);
  return !number.empty() && error == std::errc() && stop == end;
}

bool ParseInteger(std::string_view text, int& value) {
  const std::string_view number = Trimmed(text);
  const char* end = number.data() + number.size();
  const auto [stop, error] = std::from_chars(number.data(), end, value);
  return !number.empty() && error == std::errc() && stop == end;
}

ByteSums SumBytes(std::string_view bytes) {
  ByteSums sums;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const int value = static_cast<unsigned char>(bytes[i]);
    const std::size_t position = i + 1;
    sums.All += value;
    if (position % 2 == 0) sums.Even += value;
    if (position % 3 == 0) sums.Third += value;
  }
  return sums;
}

std::string ZeroPadded(std::int64_t value, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%0*lld", digits, static_cast<long long>(value));
  return text;
}

}  // namespace vantor
