#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// The lines of a record file as code page 1251 bytes, without their line
// ends (CR LF, or a bare LF); nothing when the file cannot be read or is no
// regular file.
std::optional<std::vector<std::string>> ReadRecordLines(const QString& path);

// Writes the lines, each followed by CR LF. The bytes go to a temporary file
// in the same folder that is then renamed over the old one, so a full disk or
// a crash never leaves a half-written record: either the new file is there
// whole, or the old one is untouched. A file the user has made read-only is
// not replaced. `ownerOnly` keeps the new file from every other user's eyes
// from its first byte on. Returns whether the new file is in place.
bool WriteRecordFile(const QString& path, const std::vector<std::string>& lines,
                     bool ownerOnly = false);

// Whether the program may replace the file: the file (when it exists) and its
// folder must both be writable, since a rewrite is a rename in that folder.
bool IsReplaceable(const QString& path);

// The crossing between record bytes (code page 1251) and the program's text.
QString FromRecordBytes(std::string_view bytes);
std::string ToRecordBytes(const QString& text);

}  // namespace vantor
