#include "FontFallbacks.h"

#include <QFont>
#include <QStringList>

namespace vantor {
namespace {

QStringList CjkFamilies(LangIndex language) {
  const QString chinese = "Noto Sans CJK SC", japanese = "Noto Sans CJK JP",
                korean = "Noto Sans CJK KR";
  switch (language) {
    case LangIndex::Japanese: return {japanese, chinese, korean};
    case LangIndex::Korean: return {korean, chinese, japanese};
    default: return {chinese, japanese, korean};
  }
}

}  // namespace

void InstallFontSubstitutes(LangIndex language) {
  const QStringList cjk = CjkFamilies(language);
  const struct {
    const char* named;
    QStringList lookAlikes;
  } families[] = {
      {"Comic Sans MS", {"Comic Neue", "DejaVu Sans"}},
      {"Arial", {"DejaVu Sans"}},
      {"Courier New", {"DejaVu Sans Mono"}},
      {"FixedSys", {"DejaVu Sans Mono"}},
  };
  for (const auto& family : families) {
    QFont::removeSubstitutions(family.named);
    QFont::insertSubstitutions(family.named, family.lookAlikes + cjk);
  }
}

}  // namespace vantor
