#pragma once

#include <array>
#include <string_view>

namespace vantor::radio {

// The flag picture lists of the main window, by continent.
enum class FlagList { Europe, Asia, NorthAmerica, SouthAmerica, Oceania };

// One country of the radio's country list. The name is shown as written in
// every language; the code opens each of its station lines.
struct RadioCountry {
  std::string_view Name;
  std::string_view Code;
  FlagList Flags;
  int FlagIndex;
};

inline constexpr int RadioCountryCount = 28;

// Indexed by the radio's country number, in the order of the country list.
const std::array<RadioCountry, RadioCountryCount>& RadioCountries();

}  // namespace vantor::radio
