#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace vantor::pictures {

// A picture built into the program ("TabloSm", "SPBlueB", "CapEng", "Ch02B",
// "FonG", ...), ready to draw (premultiplied ARGB); null when there is none.
// Each picture is decoded once and shared afterwards.
QImage ProgramPicture(const QString& name);
// The raw bytes, e.g. of an animation for QMovie.
QByteArray ProgramData(const QString& name);
// The resource path, for Qt classes that want a file name.
QString ProgramPicturePath(const QString& name);

}  // namespace vantor::pictures
