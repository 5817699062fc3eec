#pragma once

#include <QString>

namespace vantor {

// The messages about record files, in the current language, ready for a box.

// Can`t find the file "path"!
QString MissingFileMessage(const QString& path);
// The incorrect file "path"!
QString IncorrectFileMessage(const QString& path);
// The file "path" has incorrect attributes! ...
QString IncorrectAttributesMessage(const QString& path);
QString DiskWritingMessage();
QString SaveOptionsMessage();
QString SaveHistoryMessage();

}  // namespace vantor
