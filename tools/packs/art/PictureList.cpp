#include "PictureList.h"

#include <QBuffer>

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

}  // namespace vantor::art
