#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// The configuration file holds "[Section]" headers and "Key=Value" lines;
// lines starting with ';' or '#' are comments. Its values are plain text,
// spaces around them ignored.

// The value of `key` under `section`, when one is there.
std::optional<std::string> ConfigValue(const std::vector<std::string>& lines,
                                       std::string_view section, std::string_view key);

// The lines with `key` under `section` set to `value`: its line replaced where
// it is, else a line added at the end of its section, else a new section at
// the end. Every other line, comments included, stays as it was.
std::vector<std::string> WithConfigValue(std::vector<std::string> lines, std::string_view section,
                                         std::string_view key, std::string_view value);

// The same, on the configuration file in the program's folder: empty when
// the file or the value is missing.
QString ConfiguredValue(std::string_view section, std::string_view key);
// False when the file cannot be replaced (read-only, full disk): the old one stays whole.
bool StoreConfiguredValue(std::string_view section, std::string_view key, std::string_view value);

}  // namespace vantor
