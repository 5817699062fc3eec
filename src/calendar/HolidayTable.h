#pragma once

#include <span>
#include <string_view>

#include "TextCatalogue.h"

namespace vantor::calendar {

// One holiday: its date rule (DateRule.h), its category ("ALL", "RU-" and
// the labelled ones "RUS", "ENG", "USA", "DEU", "FRA", "ISP", "PRA", "KAT"),
// its picture in the calendar pack and its name in the ten languages.
struct HolidayRecord {
  std::string_view Rule;
  std::string_view Category;
  std::string_view Picture;
  const TextEntry* Text = nullptr;
};

std::span<const HolidayRecord> HolidayTable();

// The label a hint adds for the category ("Russian Festival", ...); null
// for the categories without one.
const TextEntry* CategoryLabel(std::string_view category);

}  // namespace vantor::calendar
