#pragma once

#include <QString>
#include <QUrl>

namespace vantor {

// The third line of a notice may come from the online service. It is opened
// only when it is an http or https address with a host; anything else (a
// file, a program, another scheme) is shown and never opened.
bool IsWebAddress(const QString& text);
QUrl WebAddress(const QString& text);

}  // namespace vantor
