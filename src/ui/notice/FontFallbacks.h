#pragma once

#include "TextCatalogue.h"

namespace vantor {

// The fonts the game names ("Comic Sans MS", "Arial", "Courier New",
// "FixedSys") are not on a Linux desktop. Each gets free look-alikes, then
// fonts that cover Cyrillic and the CJK scripts, the CJK fonts ordered so
// that Chinese, Japanese and Korean texts each get their own glyph forms.
// Run at start-up and again after every language change.
void InstallFontSubstitutes(LangIndex language);

}  // namespace vantor
