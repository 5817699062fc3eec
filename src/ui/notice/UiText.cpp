#include "UiText.h"

namespace vantor {

QString UiText(std::string_view text) {
  QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
}

QString UiText(const TextEntry& entry) { return UiText(Text(entry)); }

}  // namespace vantor
