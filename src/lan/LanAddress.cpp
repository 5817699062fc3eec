#include "LanAddress.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr int Groups = 4;
constexpr std::size_t LongestGroup = 3;
constexpr int HighestPort = 65535;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsServerAddress(std::string_view text) {
  int groups = 0;
  while (true) {
    const std::size_t point = text.find('.');
    const std::size_t length = point == std::string_view::npos ? text.size() : point;
    if (length == 0 || length > LongestGroup) return false;
    ++groups;
    if (point == std::string_view::npos) return groups == Groups;
    text.remove_prefix(point + 1);
  }
}

std::optional<std::uint16_t> PortFromText(std::string_view text) {
  if (text.empty() || text.size() > 5 || !IsPortInput(text)) return std::nullopt;
  int port = 0;
  for (const char c : text) port = port * 10 + (c - '0');
  if (port < 1 || port > HighestPort) return std::nullopt;
  return static_cast<std::uint16_t>(port);
}

bool IsPortInput(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

bool IsAddressInput(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c) || c == '.'; });
}

std::vector<AddressBox> AddressBoxes(const std::vector<std::string>& interfaces,
                                     const std::string& external) {
  std::vector<AddressBox> boxes;
  const std::size_t room = AddressBoxCount - 2;
  for (std::size_t i = 0; i < interfaces.size() && i < room; ++i)
    boxes.push_back({interfaces[i], ""});
  boxes.push_back({external, ""});
  boxes.push_back({std::string(LoopAddress), "Loop"});
  return boxes;
}

}  // namespace vantor
