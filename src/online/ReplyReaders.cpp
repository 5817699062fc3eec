#include "ReplyReaders.h"

#include <charconv>

namespace vantor::online {
namespace {

// The record text wrapped in one space on each side and split at every
// single space, so that two spaces in a row make an empty value.
RecordTokens SplitRecord(std::string_view text) {
  RecordTokens tokens;
  std::string wrapped(1, ' ');
  wrapped.append(text);
  wrapped += ' ';
  std::size_t start = 0;
  for (std::size_t i = 0; i < wrapped.size(); ++i) {
    if (wrapped[i] != ' ') continue;
    tokens.push_back(wrapped.substr(start, i - start));
    start = i + 1;
  }
  return tokens;
}

}  // namespace

bool HasMarker(std::string_view reply, std::string_view marker) {
  return marker.size() == 2 && reply.find(marker) != std::string_view::npos;
}

bool ReadStatus(std::string_view reply) {
  if (reply.size() < 2) return false;
  const std::size_t dollar = reply.rfind('$', reply.size() - 2);
  if (dollar == std::string_view::npos) return false;
  std::string_view status = reply.substr(dollar + 1);
  status = status.substr(0, status.find('#'));
  return status.starts_with("ok");
}

std::optional<long long> ReadNumber(std::string_view reply) {
  const std::size_t dollar = reply.rfind('$');
  if (dollar == std::string_view::npos) return std::nullopt;
  const char* first = reply.data() + dollar + 1;
  const char* last = reply.data() + reply.size();
  long long value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end == first || *first == '-') return std::nullopt;
  return value;
}

RecordTokens ReadRecord(std::string_view reply) {
  const std::size_t dollar = reply.find('$');
  if (dollar == std::string_view::npos) return {};
  std::string_view text = reply.substr(dollar + 1);
  return SplitRecord(text.substr(0, text.find('$')));
}

std::vector<RecordTokens> ReadList(std::string_view reply) {
  std::vector<RecordTokens> records;
  std::size_t dollar = reply.find('$');
  while (dollar != std::string_view::npos && records.size() < MostListRecords) {
    std::string_view text = reply.substr(dollar + 1);
    const std::size_t star = text.find('*');
    records.push_back(SplitRecord(text.substr(0, star)));
    if (star == std::string_view::npos) break;
    dollar = reply.find('$', dollar + 1 + star);
  }
  return records;
}

std::string TokenOr(const RecordTokens& tokens, std::size_t i, std::string_view fallback) {
  return i < tokens.size() ? tokens[i] : std::string(fallback);
}

}  // namespace vantor::online
