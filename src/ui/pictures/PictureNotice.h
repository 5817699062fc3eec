#pragma once

#include <QString>
#include <functional>

namespace vantor::pictures {

// Where the picture routines report a missing pack. The window sets it to its
// message box; until then a notice goes nowhere.
using NoticeSink = std::function<void(const QString& line)>;
void SetNoticeSink(NoticeSink sink);

// "Can`t find the file" + " " + file, in the current language.
void NoticeMissingPack(const QString& file);

}  // namespace vantor::pictures
