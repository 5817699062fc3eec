#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ServiceWire.h"

namespace vantor::online {

// One line of a world list.
struct WorldRecord {
  int Place = 0;
  int Score = 0;
  std::string Nick = NoValue;
  std::string Country = NoValue;  // "1-001": continent digit, "-", country index
  std::string City = NoValue;
  std::string R07 = NoValue;  // the sex letter
  std::string R08 = NoValue;  // the version that sent it
  std::string R09 = NoValue;
  std::string R10 = "#*";
  bool operator==(const WorldRecord&) const = default;
};

// A result as the passport and the game give it.
struct ResultPost {
  int List = ThisPlatformList;
  std::string Nick, City, Country;
  int Score = 0;
  char Sex = 'M';
  std::string R9 = NoValue;   // a chat line's time stamp
  std::string R10 = NoValue;  // a chat line's text
};

WireRequest WorldListRequest(int list);
WireRequest WorldListSizeRequest(int list);
WireRequest OwnResultsRequest(int list, const std::string& nick, const std::string& city);
WireRequest PostResultRequest(const ResultPost& result);

// The records of a list reply; a record whose place or score is not a
// number makes the whole reply unreadable.
std::optional<std::vector<WorldRecord>> ReadWorldRecords(std::string_view reply);

}  // namespace vantor::online
