#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

inline constexpr std::string_view LoopAddress = "127.0.0.1";
inline constexpr int AddressBoxCount = 6;

// The server address a client may connect to: exactly three points and four
// groups of one to three characters between them.
bool IsServerAddress(std::string_view text);

// The port field's value; nothing when it is empty or no TCP port.
std::optional<std::uint16_t> PortFromText(std::string_view text);

// Typing filters: a field keeps a new text only while it passes.
bool IsPortInput(std::string_view text);     // digits
bool IsAddressInput(std::string_view text);  // digits and points

struct AddressBox {
  std::string Address;
  std::string Hint;  // "Loop" for the loopback box
};

// What the address boxes show: the interface addresses, then the address the
// outside world sees, then the loopback address. Only as many interface
// addresses are listed as leave room for the last two boxes.
std::vector<AddressBox> AddressBoxes(const std::vector<std::string>& interfaces,
                                     const std::string& external);

}  // namespace vantor
