#include "ProgramPictures.h"

#include <QFile>
#include <QHash>

// The built-in pictures live in a static library; naming its initialiser
// keeps the linker from dropping them.
static void InitProgramPictures() { Q_INIT_RESOURCE(vantor_program_pictures); }

namespace vantor::pictures {

QString ProgramPicturePath(const QString& name) {
  static const bool initialised = (InitProgramPictures(), true);
  (void)initialised;
  return ":/vantor/pictures/" + name;
}

QImage ProgramPicture(const QString& name) {
  static QHash<QString, QImage> decoded;
  const auto found = decoded.constFind(name);
  if (found != decoded.constEnd()) return *found;
  QImage picture(ProgramPicturePath(name));
  if (!picture.isNull()) picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  decoded.insert(name, picture);
  return picture;
}

QByteArray ProgramData(const QString& name) {
  QFile file(ProgramPicturePath(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace vantor::pictures
