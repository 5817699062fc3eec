#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// A club file: lines 1..5 the player profiles ordered by rating, lines 6..15
// the elite club (the ten best cycle scores), line 16 the game's mark and
// line 17 the control sums. Code page 1251 bytes, fixed columns.
inline constexpr int ClubLineCount = 17;
inline constexpr int ProfileSlotCount = 5;
inline constexpr int NewPlayerSlot = 6;
inline constexpr int ClubPlaceCount = 10;
inline constexpr int FirstClubLine = 6;
inline constexpr std::size_t ProfileLineLength = 59;
inline constexpr std::size_t ClubLineLength = 26;
inline constexpr std::size_t ControlLineLength = 28;
inline constexpr std::size_t NameWidth = 20;
inline constexpr std::size_t PasswordLength = 5;

// The game's own number; its mark in the files is the character of code + 100.
inline constexpr int GameCode = 85;
inline constexpr char GameMark = static_cast<char>(GameCode + 100);

// Index 0 holds line 1.
using ClubLines = std::array<std::string, ClubLineCount>;

inline const std::string EmptyProfileLine = std::string(37, '#') + ' ' + std::string(21, '#');

// One player profile, as the program uses it.
struct ClubProfile {
  QString Name;  // trailing spaces dropped
  double Rating = 0.0;
  int Games = 0;
  int CycleScore = 0;
  QString Password;  // five characters, padded with spaces

  bool operator==(const ClubProfile&) const = default;
};

// One place of the elite club.
struct ClubMember {
  QString Name;
  int Score = 0;
};

// The password padded with spaces to five characters, each written as the
// three digits of its code + 234.
std::string PasswordCode(const QString& password);
QString DecodePassword(std::string_view code);
// Whether a typed password is the stored one; trailing spaces need not be typed.
bool PasswordMatches(const ClubProfile& profile, const QString& typed);

// The 59-column profile line: name, rating with six decimals after a comma
// (kept within -99.99 .. 99.99), games, a space, cycle score, password code.
std::string ProfileLine(const ClubProfile& profile);
// Nothing for an empty slot.
std::optional<ClubProfile> ReadProfileLine(std::string_view line);
bool IsEmptyProfileLine(std::string_view line);

std::string ClubLine(std::string_view nameColumns, int score);
ClubMember ReadClubLine(std::string_view line);

// Whether the lines have the club file's shape: 17 lines of the fixed lengths.
bool HasClubStructure(const std::vector<std::string>& lines);
// Whether line 16 carries the game's mark and line 17 the right sums.
bool IsSealed(const ClubLines& lines);
// Writes the three sums over lines 1..16 into line 17.
void Seal(ClubLines& lines);

bool StartsInRussian(const ClubLines& lines);
// Characters 7..9 of line 17; "idd" means the start count is not sent.
std::string StartCountMarker(const ClubLines& lines);

// The slot (1..5) of the profile with this name as the file would hold it, 0 when none has it.
int ProfileSlotOf(const ClubLines& lines, const QString& name);
// Removes profile `slot` (1..5): the ones below move up, line 5 becomes empty.
void RemoveProfile(ClubLines& lines, int slot);
// At the end of a cycle the profile's cycle score competes for the elite
// club, where an equal score is pushed down by the newcomer, and the cycle
// score starts again from 0. Then the profile goes above the first profile
// it is not worse than by rating; the fifth profile drops out when all were
// in use. Returns the club place reached, 0 for none (and outside a cycle end).
int StoreProfileLine(ClubLines& lines, std::string profileLine, bool cycleEnd);

}  // namespace vantor
