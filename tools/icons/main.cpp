// vantor-icons FOLDER SIZE...: draws the game's icon, a card with a spade on the
// green cloth, as FOLDER/vantor.svg and FOLDER/vantor-SIZE.png for each size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <cstdlib>
#include <iostream>

namespace {

constexpr int Canvas = 256;  // the icon is drawn on a 256 × 256 canvas and scaled

QPainterPath Spade(QPointF centre, double size) {
  const double w = size / 2;
  QPainterPath spade;
  const QPointF top(centre.x(), centre.y() - size * 0.55);
  spade.moveTo(top);
  spade.cubicTo(centre.x() + w * 0.4, centre.y() - size * 0.25, centre.x() + w * 1.2,
                centre.y() + size * 0.05, centre.x() + w * 0.55, centre.y() + size * 0.28);
  spade.cubicTo(centre.x() + w * 0.25, centre.y() + size * 0.38, centre.x() + w * 0.05,
                centre.y() + size * 0.25, centre.x(), centre.y() + size * 0.15);
  spade.cubicTo(centre.x() - w * 0.05, centre.y() + size * 0.25, centre.x() - w * 0.25,
                centre.y() + size * 0.38, centre.x() - w * 0.55, centre.y() + size * 0.28);
  spade.cubicTo(centre.x() - w * 1.2, centre.y() + size * 0.05, centre.x() - w * 0.4,
                centre.y() - size * 0.25, top.x(), top.y());
  spade.closeSubpath();
  QPainterPath stem;
  stem.moveTo(centre.x(), centre.y() + size * 0.1);
  stem.lineTo(centre.x() + w * 0.3, centre.y() + size * 0.5);
  stem.lineTo(centre.x() - w * 0.3, centre.y() + size * 0.5);
  stem.closeSubpath();
  return spade.united(stem);
}

void DrawIcon(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x1b, 0x6e, 0x3a));
  painter.drawRoundedRect(QRectF(8, 8, 240, 240), 40, 40);
  // A second card peeks out behind the first, as a hand does.
  painter.save();
  painter.translate(128, 132);
  painter.rotate(-14);
  painter.setBrush(QColor(0xb8, 0x1d, 0x24));
  painter.setPen(QPen(QColor(0xf4, 0xe9, 0xd0), 6));
  painter.drawRoundedRect(QRectF(-70, -96, 140, 192), 14, 14);
  painter.restore();
  painter.save();
  painter.translate(136, 128);
  painter.rotate(8);
  painter.setBrush(QColor(0xfc, 0xfa, 0xf4));
  painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 4));
  painter.drawRoundedRect(QRectF(-70, -96, 140, 192), 14, 14);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x14, 0x14, 0x14));
  painter.drawPath(Spade(QPointF(0, 0), 110));
  painter.restore();
}

bool WriteSvg(const QString& path) {
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(Canvas, Canvas));
  svg.setViewBox(QRect(0, 0, Canvas, Canvas));
  svg.setTitle("Vantor");
  svg.setDescription("The icon of the Vantor card game");
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  DrawIcon(painter);
  return painter.end();
}

bool WritePng(const QString& path, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.scale(size / double(Canvas), size / double(Canvas));
  DrawIcon(painter);
  painter.end();
  return image.save(path);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc < 3) {
    std::cerr << "usage: vantor-icons FOLDER SIZE...\n";
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(folder.path()) || !WriteSvg(folder.filePath("vantor.svg"))) {
    std::cerr << "vantor-icons: cannot write " << argv[1] << "/vantor.svg\n";
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    const QString png = folder.filePath(QString("vantor-%1.png").arg(size));
    if (size < 1 || !WritePng(png, size)) {
      std::cerr << "vantor-icons: cannot write " << png.toStdString() << "\n";
      return 1;
    }
  }
  return 0;
}
