#include "ServiceNumbers.h"

#include <charconv>
#include <cmath>

namespace vantor::online {
namespace {

constexpr double SmallestSent = 0.00001;

std::string_view TrimSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string WriteReal(double value) {
  if (!std::isfinite(value) || std::fabs(value) < SmallestSent) return "0";
  char buffer[64];
  // std::to_chars never looks at the locale: the separator is always ".".
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : "0";
}

std::optional<double> ReadReal(std::string_view token) {
  std::string text(TrimSpaces(token));
  if (text.empty()) return 0.0;
  for (char& c : text) {
    if (c == ' ' || c == '-' || (c >= '0' && c <= '9')) continue;
    c = '.';
    break;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<long long> ReadInteger(std::string_view token) {
  const std::string_view text = TrimSpaces(token);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace vantor::online
