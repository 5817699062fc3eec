#include "ContactSheet.h"

#include <QImage>
#include <QPainter>
#include <cstdio>

namespace vantor::art {

bool WriteContactSheet(const QString& file, const QString& packFolder) {
  (void)packFolder;
  QImage sheet(100, 100, QImage::Format_RGB32);
  sheet.fill(Qt::darkGreen);
  return sheet.save(file);
}

}  // namespace vantor::art
