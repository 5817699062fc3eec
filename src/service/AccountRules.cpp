#include "AccountRules.h"

#include <QString>
#include <charconv>
#include <cmath>

#include "NameCheck.h"
#include "ValueRules.h"

namespace vantor::service {
namespace {

constexpr int ProfileFieldLimit = 100;
constexpr long long GameLimit = 9999999;

int Characters(std::string_view utf8) {
  return static_cast<int>(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).size());
}

}  // namespace

bool IsPassword(std::string_view text) {
  return online::CheckPassword(text) == online::NameCheck::Latin;
}

bool IsEMail(std::string_view text) {
  return online::CheckName(text, online::EMailLimit) == online::NameCheck::Latin;
}

bool IsDate(std::string_view text) {
  return !text.empty() && text.size() <= 10 &&
         text.find_first_not_of("0123456789./-") == std::string_view::npos;
}

bool IsProfileField(std::string_view text) {
  return Characters(text) <= ProfileFieldLimit &&
         text.find_first_of("~$*") == std::string_view::npos;
}

std::optional<double> RealIn(std::string_view text, double limit) {
  double value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (!std::isfinite(value) || std::abs(value) > limit) return std::nullopt;
  return value;
}

bool IsPossibleRecord(const GameRecord& r) {
  const auto within = [](long long value, long long low, long long high) {
    return value >= low && value <= high;
  };
  return within(r.Kon, 0, GameLimit) && within(r.Sessions, 0, GameLimit) &&
         within(r.KonL, 0, CycleLength) && within(r.Best, -ScoreLimit, ScoreLimit) &&
         within(r.Score, -ScoreLimit, ScoreLimit) && within(r.R1, -ScoreLimit, ScoreLimit) &&
         std::isfinite(r.Rating) && std::abs(r.Rating) <= RatingLimit && IsSideValue(r.R2);
}

bool IsChatText(std::string_view text, int limit) {
  const int length = Characters(text);
  return length >= 1 && length <= limit && text.find_first_of(" $*~") == std::string_view::npos;
}

}  // namespace vantor::service
