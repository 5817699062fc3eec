#include "DrawnText.h"

#include <QGlyphRun>
#include <QStringList>
#include <QTextLayout>

namespace vantor::testing_support {

DrawnText LayOut(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  QStringList families;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QString family = run.rawFont().familyName();
    if (!families.contains(family)) families << family;
  }
  return {static_cast<int>(families.size()), line.naturalTextWidth()};
}

}  // namespace vantor::testing_support
