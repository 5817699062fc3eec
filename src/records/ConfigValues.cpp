#include "ConfigValues.h"

#include <QFileInfo>

#include "ProgramFolder.h"
#include "RecordFile.h"

namespace vantor {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The section a header line opens, or nothing for any other line.
std::optional<std::string_view> SectionOf(std::string_view line) {
  line = Trimmed(line);
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
  return Trimmed(line.substr(1, line.size() - 2));
}

// The value of the line when it sets `key`.
std::optional<std::string_view> ValueOf(std::string_view line, std::string_view key) {
  line = Trimmed(line);
  if (line.empty() || line.front() == ';' || line.front() == '#') return std::nullopt;
  const auto equals = line.find('=');
  if (equals == std::string_view::npos || Trimmed(line.substr(0, equals)) != key) {
    return std::nullopt;
  }
  return Trimmed(line.substr(equals + 1));
}

// Calls `visit(index)` for each line inside `section`, header excluded.
template <typename Visit>
void ForSectionLines(const std::vector<std::string>& lines, std::string_view section, Visit visit) {
  bool inside = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const auto header = SectionOf(lines[i])) {
      inside = *header == section;
    } else if (inside) {
      visit(i);
    }
  }
}

}  // namespace

std::optional<std::string> ConfigValue(const std::vector<std::string>& lines,
                                       std::string_view section, std::string_view key) {
  std::optional<std::string> found;
  ForSectionLines(lines, section, [&](std::size_t i) {
    if (const auto value = ValueOf(lines[i], key)) found = std::string(*value);
  });
  return found;
}

std::vector<std::string> WithConfigValue(std::vector<std::string> lines, std::string_view section,
                                         std::string_view key, std::string_view value) {
  std::string line(key);
  line.append("=").append(value);
  std::optional<std::size_t> keyLine;
  std::optional<std::size_t> lastInSection;
  ForSectionLines(lines, section, [&](std::size_t i) {
    if (ValueOf(lines[i], key)) keyLine = i;
    if (!Trimmed(lines[i]).empty()) lastInSection = i;
  });
  if (keyLine) {
    lines[*keyLine] = line;
    return lines;
  }
  if (!lastInSection) {
    // The header may stand alone, with nothing under it yet.
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (SectionOf(lines[i]) == section) lastInSection = i;
    }
  }
  if (lastInSection) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*lastInSection + 1), line);
    return lines;
  }
  if (!lines.empty() && !Trimmed(lines.back()).empty()) lines.emplace_back();
  lines.emplace_back("[").append(section).append("]");
  lines.push_back(line);
  return lines;
}

QString ConfiguredValue(std::string_view section, std::string_view key) {
  const auto lines = ReadRecordLines(ProgramFile(ConfigFileName));
  if (!lines) return {};
  return QString::fromStdString(ConfigValue(*lines, section, key).value_or(std::string()));
}

bool StoreConfiguredValue(std::string_view section, std::string_view key, std::string_view value) {
  const QString path = ProgramFile(ConfigFileName);
  const auto lines = ReadRecordLines(path);
  // A file that is there but cannot be read is not replaced by a file of one value.
  if (!lines && QFileInfo::exists(path)) return false;
  return WriteRecordFile(
      path, WithConfigValue(lines.value_or(std::vector<std::string>{}), section, key, value));
}

}  // namespace vantor
