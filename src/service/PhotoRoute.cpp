#include "PhotoRoute.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QString>

#include "AccountSignIn.h"
#include "NameCheck.h"
#include "ReplyText.h"

namespace vantor::service {
namespace {

// A JPEG of a few hundred kilobytes may still claim a huge picture; decoding
// it would take the memory of the whole server.
constexpr int LargestSourceSide = 8000;
constexpr int PhotoQuality = 85;
constexpr std::string_view PhotoSuffix = ".jpg";

// The file of a nick's photo: the name in hexadecimal, so no nick can make a
// path and nicks differing in letter case share one photo, as they share one
// account.
QString PhotoPath(const std::string& nick, const std::string& dataFolder) {
  const QByteArray key = QString::fromStdString(nick).toLower().toUtf8().toHex();
  return QDir(QString::fromStdString(dataFolder))
      .filePath(QString(PhotoFolder) + "/" + QString::fromLatin1(key) + ".jpg");
}

std::optional<QImage> DecodedJpeg(const std::string& bytes) {
  QByteArray data = QByteArray::fromStdString(bytes);
  QBuffer buffer(&data);
  QImageReader reader(&buffer, "jpeg");
  const QSize size = reader.size();
  if (!reader.canRead() || !size.isValid() || size.width() > LargestSourceSide ||
      size.height() > LargestSourceSide)
    return std::nullopt;
  QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  return image;
}

// The middle square of the picture at the photo size.
QImage Fitted(const QImage& image) {
  const QImage scaled =
      image.scaled(PhotoSide, PhotoSide, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
  return scaled.copy((scaled.width() - PhotoSide) / 2, (scaled.height() - PhotoSide) / 2, PhotoSide,
                     PhotoSide);
}

bool Store(const QImage& photo, const QString& path) {
  if (!QDir().mkpath(QFileInfo(path).path())) return false;
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && photo.save(&file, "JPEG", PhotoQuality) &&
         file.commit();
}

}  // namespace

HttpReply PhotoUpload(const std::map<std::string, std::string>& parts, RequestContext& context) {
  const auto nick = parts.find("nick"), password = parts.find("pw"), photo = parts.find("photo");
  if (parts.size() != 3 || nick == parts.end() || password == parts.end() || photo == parts.end())
    return Refused();
  if (photo->second.size() > PhotoUploadLimit) return Refused(413);
  const auto image = DecodedJpeg(photo->second);
  if (!image) return Refused();
  const SignIn in = SignedIn(nick->second, password->second, context);
  if (!in.Signed) return in.Refusal;
  if (!Store(Fitted(*image), PhotoPath(in.Signed->Nick, context.DataFolder))) return Refused(503);
  return StatusReply();
}

HttpReply PhotoFile(std::string_view file, const std::string& dataFolder) {
  if (!file.ends_with(PhotoSuffix)) return Refused(404);
  const std::string nick(file.substr(0, file.size() - PhotoSuffix.size()));
  if (!online::IsValidName(nick, online::NickLimit)) return Refused(404);
  const QString path = PhotoPath(nick, dataFolder);
  if (!QFileInfo(path).isFile()) return Refused(404);
  return {200, {}, "image/jpeg", path.toStdString()};
}

}  // namespace vantor::service
