#pragma once

#include <array>
#include <string_view>

namespace vantor {

// The column order of every language table in the program.
enum class LangIndex : unsigned char {
  English,
  Russian,
  German,
  French,
  Spanish,
  Chinese,
  Italian,
  Czech,
  Japanese,
  Korean,
};
inline constexpr int LanguageCount = 10;

// One user-visible text in the ten languages, UTF-8. Line breaks inside a
// text are LF then CR.
using TextEntry = std::array<std::string_view, LanguageCount>;

LangIndex CurrentLanguage();
// Values outside 0..9 mean English: there are no texts for them.
void SetLanguage(int index);

// The entry's text in the current language.
std::string_view Text(const TextEntry& entry);

}  // namespace vantor
