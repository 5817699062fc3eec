#pragma once

#include <QString>
#include <QUrl>

namespace vantor {

// The third line of a notice may come from the online service. It is opened
// only when it is an http or https address with a host; anything else (a
// file, a program, another scheme) is shown and never opened.
bool IsWebAddress(const QString& text);
QUrl WebAddress(const QString& text);

// The help page to open: the configured address when it is a web address or
// a local HTML file, else our own page; never a program, a folder or another
// scheme that a browser or a file manager might run.
QUrl HelpAddress(const QString& configured, const QUrl& ownPage);

}  // namespace vantor
