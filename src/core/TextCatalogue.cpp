#include "TextCatalogue.h"

namespace vantor {
namespace {

LangIndex currentLanguage = LangIndex::English;

}  // namespace

LangIndex CurrentLanguage() { return currentLanguage; }

void SetLanguage(int index) {
  currentLanguage =
      index >= 0 && index < LanguageCount ? static_cast<LangIndex>(index) : LangIndex::English;
}

std::string_view Text(const TextEntry& entry) {
  return entry[static_cast<std::size_t>(currentLanguage)];
}

}  // namespace vantor
