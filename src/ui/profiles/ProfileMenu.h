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

}  // namespace vantor
