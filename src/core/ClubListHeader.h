#pragma once

#include <array>
#include <string_view>

#include "TextEntries.h"

namespace vantor {

// The header line of the club list comes in two rows: one for ranking by
// score, one for ranking by rating. Their spaces line the words up with the
// columns of the profile lines beneath.
using TwoRowEntry = std::array<TextEntry, 2>;

inline constexpr TwoRowEntry ClubListHeader{texts::TheMembersOfClubGamesScore,
                                            texts::TheMembersOfClubGamesRating};

// row 1 or 2 (the club-ranking setting: 1 by score, 2 by rating); any other
// value reads row 1.
inline std::string_view Text(const TwoRowEntry& entry, int row) {
  return Text(entry[row == 2 ? 1 : 0]);
}

}  // namespace vantor
