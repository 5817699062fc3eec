#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QTextLayout>

#include "FontFallbacks.h"
#include "TextEntryIndex.h"
#include "UiText.h"

namespace vantor {
namespace {

// Glyph 0 is the font's "missing" box.
int MissingGlyphs(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  while (layout.createLine().isValid()) {
  }
  layout.endLayout();
  int missing = 0;
  for (const QGlyphRun& run : layout.glyphRuns()) missing += run.glyphIndexes().count(0);
  return missing;
}

// Every text of every language finds real glyphs in each font the game names
// and its substitutes: Latin with accents, Cyrillic, Chinese, Japanese, Korean.
TEST(FontCoverage, NoCatalogueTextShowsBoxes) {
  for (int language = 0; language < LanguageCount; ++language) {
    InstallFontSubstitutes(static_cast<LangIndex>(language));
    for (const char* family : {"Comic Sans MS", "Arial", "Courier New", "FixedSys"}) {
      QFont font(family);
      font.setPixelSize(16);
      for (const auto& [name, entry] : texts::AllEntries) {
        const QString text = UiText((*entry)[language]).remove('\n');
        EXPECT_EQ(MissingGlyphs(text, font), 0) << family << " " << name << " " << language;
      }
    }
  }
  InstallFontSubstitutes(LangIndex::English);
}

}  // namespace
}  // namespace vantor
