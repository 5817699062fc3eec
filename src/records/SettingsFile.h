#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "Settings.h"

namespace vantor {

inline constexpr int SettingsLineCount = 35;

// The 35 lines of the settings file, code page 1251, section markers
// alternating with packed values.
std::vector<std::string> SettingsLines(const Settings& settings);
// Settings from the lines of a settings file. A file of fewer than 35 lines
// gives every default; a value that is missing or not understood keeps its
// default, and a missing section ends the reading there.
Settings SettingsFromLines(const std::vector<std::string>& lines);

// A passport country: region digit 1..6, "-", three digits within the
// region's list ("1-001").
bool IsCountryCode(std::string_view code);

// All defaults when the file cannot be read.
Settings ReadSettings(const QString& path);
// Replaces the file as a whole; the message for the error box when it cannot
// be written, empty when it was. Not called once the club files have failed
// their start-up check: the program is ending without having read them.
QString WriteSettings(const QString& path, const Settings& settings);

}  // namespace vantor
