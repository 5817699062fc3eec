#include "NameFilter.h"

#include "NameCheck.h"

namespace vantor {

QValidator::State NameFilter::validate(QString& input, int&) const {
  if (input.size() > limit_) return Invalid;
  for (const QChar c : input)
    if (!online::IsNameCharacter(c.unicode())) return Invalid;
  return Acceptable;
}

}  // namespace vantor
