#include <QLinearGradient>
#include <QPainterPath>
#include <array>

#include "Drawing.h"
#include "PictureList.h"

namespace vantor::art {
namespace {

// The colour of pixel row i of a classic red button piece of the given
// height: a dark rim, a pale highlight band, then reds growing lighter.
QColor ClassicRow(int row, int rows) {
  if (row == 0 || row == rows - 1) return QColor(128, 0, 0);
  if (row == 1) return QColor(17, 0, 0);
  const int band = rows / 2 - 1;  // rows 2 .. band+1 carry the highlight
  if (row <= band + 1) {
    const double t = static_cast<double>(row - 2) / qMax(1, band - 1);
    // Up to the palest pink in the first fifth, then down to a deep red.
    if (t < 0.2) {
      const double u = t / 0.2;
      return QColor(135 + u * (232 - 135), 91 + u * (173 - 91), 91 + u * (173 - 91));
    }
    const double u = (t - 0.2) / 0.8;
    return QColor(232 - u * (232 - 152), 173 - u * (173 - 36), 173 - u * (173 - 36));
  }
  const double u = static_cast<double>(row - band - 2) / qMax(1, rows - band - 4);
  return QColor(136 + u * (238 - 136), 0, 0);
}

enum class Piece { Left, Right, Middle };

QImage ClassicPiece(Piece piece, int width, int height) {
  QImage image = Blank(QSize(width, height));
  QPainter p(&image);
  Smooth(p);
  QPainterPath shape;
  const double r = height * 0.3;
  if (piece == Piece::Middle) {
    shape.addRect(QRectF(0, 0, width, height));
  } else {
    // Rounded on the outer side only, reaching past the inner edge.
    const double x = piece == Piece::Left ? 0 : -r;
    shape.addRoundedRect(QRectF(x, 0, width + r, height), r, r);
  }
  p.setClipPath(shape);
  for (int row = 0; row < height; ++row)
    p.fillRect(QRect(0, row, width, 1), ClassicRow(row, height));
  p.setClipping(false);
  if (piece != Piece::Middle) {
    p.setPen(QPen(QColor(96, 0, 0), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
  }
  return image;
}

// The new look: a rounded glossy red pill.
QImage GlossPiece(Piece piece, int width, int height) {
  QImage image = Blank(QSize(width, height));
  QPainter p(&image);
  Smooth(p);
  const double r = height / 2.0;
  QPainterPath shape;
  if (piece == Piece::Middle) {
    shape.addRect(QRectF(0, 0.5, width, height - 1));
  } else {
    const double x = piece == Piece::Left ? 0.5 : -r * 2;
    shape.addRoundedRect(QRectF(x, 0.5, width + r * 2 - 0.5, height - 1), r, r);
  }
  QLinearGradient red(0, 0, 0, height);
  red.setColorAt(0, QColor(255, 120, 110));
  red.setColorAt(0.5, QColor(220, 20, 20));
  red.setColorAt(1, QColor(120, 0, 0));
  p.setPen(QPen(QColor(90, 0, 0), 1.0));
  p.setBrush(red);
  p.drawPath(shape);
  p.setClipPath(shape);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 80));
  p.drawRect(QRectF(0, height * 0.08, width, height * 0.32));
  return image;
}

}  // namespace

void AddButtonPieces(PictureList& list) {
  // Height class 30, 45 and 60: pieces one pixel lower, end pieces 8, 13, 17 wide.
  const std::array<std::pair<int, int>, 3> classes{{{29, 8}, {44, 13}, {59, 17}}};
  for (const auto& [height, width] : classes) {
    const QString size = QString::number(height);
    const int h = height, w = width;
    AddPng(list, "R" + size + "_L", [=] { return ClassicPiece(Piece::Left, w, h); });
    AddPng(list, "R" + size + "_R", [=] { return ClassicPiece(Piece::Right, w, h); });
    AddPng(list, "R" + size + "_2", [=] { return ClassicPiece(Piece::Middle, w, h); });
    AddPng(list, "Q" + size + "_L", [=] { return GlossPiece(Piece::Left, w, h); });
    AddPng(list, "Q" + size + "_R", [=] { return GlossPiece(Piece::Right, w, h); });
    AddPng(list, "Q" + size + "_2", [=] { return GlossPiece(Piece::Middle, w, h); });
  }
}

}  // namespace vantor::art
