#include "LanguageTables.h"

#include <array>

namespace vantor {
namespace {

using LanguageTable = std::array<std::string_view, LanguageCount>;

constexpr LanguageTable suffixes{"Eng", "Rus", "Deu", "Fra", "Spa",
                                 "Chi", "Ita", "Cze", "Eng", "Eng"};

constexpr LanguageTable names{"English", "Русский",  "Deutsche", "Français", "Español",
                              "中文",    "Italiano", "Čeština",  "日本",     "한국인"};

constexpr LanguageTable titles{"Vantor", "Vantor", "Vantor", "Vantor", "Vantor",
                               "Vantor", "Vantor", "Vantor", "Vantor", "Vantor"};

constexpr LanguageTable capitalTitles{"VANTOR", "VANTOR", "VANTOR", "VANTOR", "VANTOR",
                                      "VANTOR", "VANTOR", "VANTOR", "VANTOR", "VANTOR"};

constexpr LanguageTable releaseDates{
    "October 18, 2022",      "18 октября 2022 г.", "18. Oktober 2022", "18 octobre 2022",
    "18 de octubre de 2022", "2022年10月18日",     "18 ottobre 2022",  "18. října 2022",
    "2022年10月18日",        "2022년 10월 18일"};

std::string_view Slot(const LanguageTable& table, LangIndex language) {
  return table[static_cast<std::size_t>(language)];
}

}  // namespace

std::string_view LangSuffix(LangIndex language) { return Slot(suffixes, language); }
std::string_view LanguageName(LangIndex language) { return Slot(names, language); }
std::string_view TitleText(LangIndex language) { return Slot(titles, language); }
std::string_view CapitalTitleText(LangIndex language) { return Slot(capitalTitles, language); }
std::string_view ReleaseDate(LangIndex language) { return Slot(releaseDates, language); }

std::string LocalisedPictureName(std::string_view base, LangIndex language) {
  std::string name(base);
  if (base == "FlagO" && language == LangIndex::Japanese) return name + "Jap";
  if (base == "FlagO" && language == LangIndex::Korean) return name + "Kor";
  return name + std::string(LangSuffix(language));
}

}  // namespace vantor
