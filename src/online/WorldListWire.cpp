#include "WorldListWire.h"

#include "ReplyReaders.h"
#include "ServiceNumbers.h"

namespace vantor::online {
namespace {

std::optional<int> IntegerToken(const RecordTokens& tokens, std::size_t i) {
  if (i >= tokens.size()) return 0;
  const auto value = ReadInteger(tokens[i]);
  if (!value || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace

WireRequest WorldListRequest(int list) {
  return {{{"gid", std::to_string(list)}}, BodyStyle::Form, ""};
}

WireRequest WorldListSizeRequest(int list) {
  return {{{"rgid", std::to_string(list)}}, BodyStyle::Form, ""};
}

WireRequest OwnResultsRequest(int list, const std::string& nick, const std::string& city) {
  return {{{"gid", std::to_string(list)}, {"nick", nick}, {"city", city}}, BodyStyle::Raw, ""};
}

WireRequest PostResultRequest(const ResultPost& result) {
  return {{{"gid", std::to_string(result.List)},
           {"nick", result.Nick},
           {"city", result.City},
           {"country", result.Country},
           {"score", std::to_string(result.Score)},
           {"R7", std::string(1, result.Sex)},
           {"R8", VersionText},
           {"R9", result.R9},
           {"R10", result.R10}},
          BodyStyle::Raw,
          "*"};
}

std::optional<std::vector<WorldRecord>> ReadWorldRecords(std::string_view reply) {
  std::vector<WorldRecord> records;
  for (const RecordTokens& tokens : ReadList(reply)) {
    WorldRecord record;
    const auto place = IntegerToken(tokens, 1);
    const auto score = IntegerToken(tokens, 3);
    if (!place || !score) return std::nullopt;
    record.Place = *place;
    record.Score = *score;
    record.Nick = TokenOr(tokens, 4, record.Nick);
    record.Country = TokenOr(tokens, 5, record.Country);
    record.City = TokenOr(tokens, 6, record.City);
    record.R07 = TokenOr(tokens, 7, record.R07);
    record.R08 = TokenOr(tokens, 8, record.R08);
    record.R09 = TokenOr(tokens, 9, record.R09);
    record.R10 = TokenOr(tokens, 10, record.R10);
    records.push_back(record);
  }
  return records;
}

}  // namespace vantor::online
