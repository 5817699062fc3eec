#pragma once

#include <QString>
#include <string_view>

#include "TextCatalogue.h"

namespace vantor {

// A catalogue text (UTF-8, line breaks LF CR) as the windows show it: the CR
// of each break is dropped, since Qt breaks lines at LF alone.
QString UiText(std::string_view text);
QString UiText(const TextEntry& entry);

}  // namespace vantor
