#pragma once

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <string>

// A JPEG of that size; with noise it compresses badly, so it grows large.
inline std::string TestJpeg(int width, int height, bool noise = false,
                            const char* format = "JPEG") {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  if (noise) {
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) image.setPixel(x, y, random.generate() | 0xFF000000u);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, 100);
  return bytes.toStdString();
}
