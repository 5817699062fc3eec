#pragma once

#include <string>
#include <string_view>

namespace vantor::online {

inline constexpr int NickLimit = 12;
inline constexpr int CityLimit = 15;
inline constexpr int PasswordShortest = 4;
inline constexpr int PasswordLongest = 12;
inline constexpr int EMailLimit = 30;

enum class NameCheck {
  Invalid = 1,
  Cyrillic = 2,  // valid, with at least one Cyrillic letter
  Latin = 3,     // valid, without Cyrillic letters
};

// Nicks and cities: 2 to `limit` characters, each a Latin or Cyrillic letter,
// a digit or one of "!(),-._@". `text` is UTF-8.
NameCheck CheckName(std::string_view text, int limit);
inline bool IsValidName(std::string_view text, int limit) {
  return CheckName(text, limit) != NameCheck::Invalid;
}
// A password: the characters of a name, 4 to 12 of them; only a Latin one
// (result 3) is accepted.
NameCheck CheckPassword(std::string_view text);
// The text with every character that a name may not hold (and every byte
// that is not well-formed UTF-8) replaced by "_".
std::string WithNameCharactersOnly(std::string_view text);
// Whether one character may be typed into a nick or a city.
bool IsNameCharacter(char32_t c);

}  // namespace vantor::online
