#include "NameCheck.h"

namespace vantor::online {
namespace {

constexpr std::u32string_view Signs = U"!(),-._@";

bool IsCyrillic(char32_t c) { return (c >= 0x0410 && c <= 0x044F) || c == 0x0401 || c == 0x0451; }

bool IsLatinOrDigit(char32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The next code point of well-formed UTF-8, or nothing.
bool NextCodePoint(std::string_view text, std::size_t& i, char32_t& c) {
  const auto lead = static_cast<unsigned char>(text[i]);
  const std::size_t length = lead < 0x80             ? 1
                             : (lead & 0xE0) == 0xC0 ? 2
                             : (lead & 0xF0) == 0xE0 ? 3
                                                     : 0;
  if (length == 0 || i + length > text.size()) return false;
  c = length == 1 ? lead : length == 2 ? lead & 0x1F : lead & 0x0F;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return false;
    c = (c << 6) | (next & 0x3F);
  }
  i += length;
  return true;
}

}  // namespace

bool IsNameCharacter(char32_t c) {
  return IsLatinOrDigit(c) || IsCyrillic(c) || Signs.find(c) != std::u32string_view::npos;
}

std::string WithNameCharactersOnly(std::string_view text) {
  std::string kept;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    char32_t c = 0;
    if (NextCodePoint(text, i, c) && IsNameCharacter(c)) {
      kept.append(text.substr(start, i - start));
    } else {
      kept += '_';
      if (i == start) ++i;
    }
  }
  return kept;
}

NameCheck CheckPassword(std::string_view text) {
  const NameCheck check = CheckName(text, PasswordLongest);
  // A Latin password has one byte per character.
  const bool tooShort = check == NameCheck::Latin && text.size() < std::size_t(PasswordShortest);
  return tooShort ? NameCheck::Invalid : check;
}

NameCheck CheckName(std::string_view text, int limit) {
  int count = 0;
  bool cyrillic = false;
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    if (!NextCodePoint(text, i, c) || !IsNameCharacter(c)) return NameCheck::Invalid;
    cyrillic = cyrillic || IsCyrillic(c);
    ++count;
  }
  if (count < 2 || count > limit) return NameCheck::Invalid;
  return cyrillic ? NameCheck::Cyrillic : NameCheck::Latin;
}

}  // namespace vantor::online
