#pragma once

#include <string>
#include <string_view>

#include "TextCatalogue.h"

namespace vantor {

// The three-letter suffix of pictures that carry lettering. Japanese and
// Korean show the English pictures.
std::string_view LangSuffix(LangIndex language);

// The name of a language as its own speakers write it, for the language
// selector; never translated.
std::string_view LanguageName(LangIndex language);

// The program's title for the main window caption, and in capitals for the
// drawn logo and the start screen.
std::string_view TitleText(LangIndex language);
std::string_view CapitalTitleText(LangIndex language);

// The release date written out for the About window.
std::string_view ReleaseDate(LangIndex language);

// base + LangSuffix, e.g. "Cap" -> "CapEng". The language flag "FlagO" is the
// one picture Japanese and Korean have of their own: "FlagOJap", "FlagOKor".
std::string LocalisedPictureName(std::string_view base, LangIndex language);

}  // namespace vantor
