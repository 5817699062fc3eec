#include "PictureList.h"

#include <QBuffer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace vantor::art {

QByteArray EncodePng(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QByteArray EncodeJpeg(const QImage& image, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", quality);
  return bytes;
}

void AddPng(PictureList& list, const QString& name, std::function<QImage()> draw) {
  list.push_back({name, [draw = std::move(draw)] { return EncodePng(draw()); }});
}

void AddJpeg(PictureList& list, const QString& name, std::function<QImage()> draw) {
  list.push_back({name, [draw = std::move(draw)] { return EncodeJpeg(draw()); }});
}

namespace {

QString& GifMaker() {
  static QString path = QStringLiteral("convert");
  return path;
}

QByteArray EncodeGif(const std::vector<QImage>& frames, int delayMs) {
  QTemporaryDir work;
  QStringList args{"-dispose", "Background", "-delay", QString::number(delayMs / 10), "-loop", "0"};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const QString file =
        work.filePath(QStringLiteral("frame%1.png").arg(i, 3, 10, QLatin1Char('0')));
    frames[i].save(file);
    args << file;
  }
  args << "gif:-";
  QProcess convert;
  convert.start(GifMaker(), args);
  // Generous: on a machine busy with a parallel build, convert can take minutes.
  if (!convert.waitForFinished(600000) || convert.exitCode() != 0) {
    std::fprintf(stderr, "vantor-packs: %s failed: %s\n", qPrintable(GifMaker()),
                 convert.readAllStandardError().constData());
    return {};
  }
  return convert.readAllStandardOutput();
}

}  // namespace

void SetGifMaker(const QString& convertPath) { GifMaker() = convertPath; }

void AddGif(PictureList& list, const QString& name, std::function<std::vector<QImage>()> frames,
            int delayMs) {
  list.push_back(
      {name, [frames = std::move(frames), delayMs] { return EncodeGif(frames(), delayMs); }});
}

}  // namespace vantor::art
