#pragma once

#include <QString>
#include <array>

#include "ClubFile.h"

namespace vantor {

inline constexpr int ClubPanelCount = 3;  // the first three places of the club

// The menu screen's club list from a club file: the club header's row by the
// ranking (1 by score, 2 by rating), the captions of the five profile
// buttons and of the three club panels, each shortened to fit in the
// "fixed" font.
struct ProfileMenuTexts {
  QString Header;
  std::array<QString, ProfileSlotCount> Buttons;
  std::array<QString, ClubPanelCount> Panels;
};
ProfileMenuTexts ListProfiles(const ClubFile& club, int ranking);

// What the club account's record gives the menu's account entry.
struct AccountEntry {
  QString Nick;
  long long Games = 0;  // all rated games
  double Rating = 0;
  long long CycleGames = 0;  // games of the current cycle
  long long CycleScore = 0;
};
// The fifth profile button while an account is logged in: the nick padded to
// 20, then by score (ranking 1) the cycle's games and score, by rating the
// games and the rounded rating, in the columns of the club's profiles.
QString AccountEntryText(const AccountEntry& entry, int ranking);

}  // namespace vantor
