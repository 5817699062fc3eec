#pragma once

#include <span>

#include "TextCatalogue.h"

namespace vantor {

// The country lists of the passport and the club account, one per continent:
// 1 Europe, 2 Asia, 3 North America, 4 South America, 5 Oceania, 6 Africa.
// A country is known by its continent and its position in the list, which is
// also the position of its flag in the continent's flag list. Position 0
// stands for the continent itself, before a country is chosen.
inline constexpr int ContinentCount = 6;

// Empty for a continent outside 1..6.
std::span<const TextEntry* const> CountryList(int continent);

}  // namespace vantor
