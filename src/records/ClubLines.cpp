#include "ClubLines.h"

#include <algorithm>

#include "FixedColumns.h"
#include "RecordFile.h"

namespace vantor {
namespace {

constexpr int PasswordShift = 234;
constexpr double RatingLimit = 99.99;
constexpr std::size_t SummedLength = 583;  // lines 1..16

std::string SummedBytes(const ClubLines& lines) {
  std::string bytes;
  for (int i = 0; i < ClubLineCount - 1; ++i) bytes += lines[i];
  return bytes.substr(0, SummedLength);
}

// Columns 11..28 of line 17.
std::string SumColumns(const ClubLines& lines) {
  const ByteSums sums = SumBytes(SummedBytes(lines));
  return ZeroPadded(sums.All, 6) + ZeroPadded(sums.Even, 6) + ZeroPadded(sums.Third, 6);
}

std::size_t ExpectedLength(int index) {
  if (index < ProfileSlotCount) return ProfileLineLength;
  if (index < ProfileSlotCount + ClubPlaceCount) return ClubLineLength;
  return ControlLineLength;
}

double StoredRating(std::string_view profileLine) {
  double rating = 0.0;
  ParseDecimal(Columns(profileLine, 21, 30), rating);
  return rating;
}

int StoredNumber(std::string_view text) {
  int number = 0;
  ParseInteger(text, number);
  return number;
}

QString TrailingSpacesDropped(std::string_view bytes) {
  const auto end = bytes.find_last_not_of(' ');
  return FromRecordBytes(bytes.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

// Returns the club place, 0 when the score is below all ten.
int EnterClub(ClubLines& lines, std::string_view profileLine) {
  const int score = StoredNumber(Columns(profileLine, 39, 44));
  const auto placeLine = [&](int place) { return lines.begin() + FirstClubLine - 2 + place; };
  for (int place = 1; place <= ClubPlaceCount; ++place) {
    if (StoredNumber(Columns(*placeLine(place), 21, 26)) > score) continue;
    // The places below move down one; the tenth falls out.
    std::rotate(placeLine(place), placeLine(ClubPlaceCount), placeLine(ClubPlaceCount) + 1);
    *placeLine(place) = ClubLine(Columns(profileLine, 1, 20), score);
    return place;
  }
  return 0;
}

}  // namespace

std::string PasswordCode(const QString& password) {
  const std::string padded = LeftAligned(ToRecordBytes(password), PasswordLength);
  std::string code;
  for (const char c : padded) {
    code += ZeroPadded(static_cast<unsigned char>(c) + PasswordShift, 3);
  }
  return code;
}

QString DecodePassword(std::string_view code) {
  std::string password;
  for (std::size_t i = 0; i + 3 <= code.size(); i += 3) {
    password += static_cast<char>(StoredNumber(code.substr(i, 3)) - PasswordShift);
  }
  return FromRecordBytes(password);
}

bool PasswordMatches(const ClubProfile& profile, const QString& typed) {
  return PasswordCode(typed) == PasswordCode(profile.Password);
}

std::string ProfileLine(const ClubProfile& profile) {
  const double rating = std::clamp(profile.Rating, -RatingLimit, RatingLimit);
  return LeftAligned(ToRecordBytes(profile.Name), NameWidth) +
         RightAligned(CommaDecimal(rating, 6), 10) +
         RightAligned(std::to_string(profile.Games), 7) + ' ' +
         RightAligned(std::to_string(profile.CycleScore), 6) + PasswordCode(profile.Password);
}

bool IsEmptyProfileLine(std::string_view line) { return line.size() < 37 || line[36] == '#'; }

std::optional<ClubProfile> ReadProfileLine(std::string_view line) {
  if (IsEmptyProfileLine(line)) return std::nullopt;
  return ClubProfile{TrailingSpacesDropped(Columns(line, 1, 20)), StoredRating(line),
                     StoredNumber(Columns(line, 31, 37)), StoredNumber(Columns(line, 39, 44)),
                     DecodePassword(Columns(line, 45, 59))};
}

std::string ClubLine(std::string_view nameColumns, int score) {
  return LeftAligned(nameColumns, NameWidth) + RightAligned(std::to_string(score), 6);
}

ClubMember ReadClubLine(std::string_view line) {
  return {TrailingSpacesDropped(Columns(line, 1, 20)), StoredNumber(Columns(line, 21, 26))};
}

bool HasClubStructure(const std::vector<std::string>& lines) {
  if (lines.size() != ClubLineCount) return false;
  for (int i = 0; i < ClubLineCount; ++i) {
    if (lines[i].size() != ExpectedLength(i)) return false;
  }
  return true;
}

bool IsSealed(const ClubLines& lines) {
  const std::string& mark = lines[15];
  return mark.size() >= 2 && mark[0] == GameMark && mark[1] == '}' &&
         Columns(lines[16], 11, 28) == SumColumns(lines);
}

void Seal(ClubLines& lines) { lines[16].replace(10, 18, SumColumns(lines)); }

bool StartsInRussian(const ClubLines& lines) { return lines[16][0] == '1'; }

std::string StartCountMarker(const ClubLines& lines) {
  return std::string(Columns(lines[16], 7, 9));
}

int ProfileSlotOf(const ClubLines& lines, const QString& name) {
  const std::string profileLine = ProfileLine(ClubProfile{name, 0.0, 0, 0, QString()});
  const std::string_view nameColumns = Columns(profileLine, 1, NameWidth);
  for (int slot = 1; slot <= ProfileSlotCount; ++slot) {
    const std::string& line = lines[static_cast<std::size_t>(slot - 1)];
    if (!IsEmptyProfileLine(line) && Columns(line, 1, NameWidth) == nameColumns) return slot;
  }
  return 0;
}

void RemoveProfile(ClubLines& lines, int slot) {
  if (slot < 1 || slot > ProfileSlotCount) return;
  std::rotate(lines.begin() + slot - 1, lines.begin() + slot, lines.begin() + ProfileSlotCount);
  lines[ProfileSlotCount - 1] = EmptyProfileLine;
}

int StoreProfileLine(ClubLines& lines, std::string profileLine, bool cycleEnd) {
  int place = 0;
  if (cycleEnd) {
    place = EnterClub(lines, profileLine);
    profileLine.replace(38, 6, RightAligned("0", 6));
  }
  lines[ProfileSlotCount - 1] = EmptyProfileLine;
  const double rating = StoredRating(profileLine);
  for (int k = 0; k < ProfileSlotCount; ++k) {
    if (!IsEmptyProfileLine(lines[k]) && rating < StoredRating(lines[k])) continue;
    std::rotate(lines.begin() + k, lines.begin() + ProfileSlotCount - 1,
                lines.begin() + ProfileSlotCount);
    lines[k] = profileLine;
    break;
  }
  return place;
}

}  // namespace vantor
