#include <QPainterPath>
#include <QRadialGradient>

#include "Drawing.h"
#include "RadioPictures.h"

namespace vantor::art {
namespace {

enum class Glyph { Play, Pause, Next, Volume };

// A round 61 x 61 button of the music player, its glyph in pale gold.
QImage MusicButton(Glyph glyph) {
  QImage image = Blank(QSize(61, 61));
  QPainter p(&image);
  Smooth(p);
  QRadialGradient body(QPointF(24, 20), 40);
  body.setColorAt(0, QColor(90, 60, 150));
  body.setColorAt(1, QColor(25, 10, 60));
  p.setPen(QPen(QColor(230, 200, 110), 2));
  p.setBrush(body);
  p.drawEllipse(QRectF(2, 2, 57, 57));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(245, 220, 130));
  switch (glyph) {
    case Glyph::Play:
      p.drawPolygon(QPolygonF({QPointF(23, 17), QPointF(44, 30.5), QPointF(23, 44)}));
      break;
    case Glyph::Pause:
      p.drawRoundedRect(QRectF(20, 18, 7, 25), 2, 2);
      p.drawRoundedRect(QRectF(34, 18, 7, 25), 2, 2);
      break;
    case Glyph::Next:
      p.drawPolygon(QPolygonF({QPointF(15, 19), QPointF(29, 30.5), QPointF(15, 42)}));
      p.drawPolygon(QPolygonF({QPointF(29, 19), QPointF(43, 30.5), QPointF(29, 42)}));
      p.drawRect(QRectF(43, 19, 4, 23));
      break;
    case Glyph::Volume: {
      // A small speaker above the number the player writes in the middle,
      // minus on the left half and plus on the right, where the clicks count.
      p.drawPolygon(QPolygonF({QPointF(25, 9), QPointF(29, 9), QPointF(34, 5), QPointF(34, 19),
                               QPointF(29, 15), QPointF(25, 15)}));
      p.drawRect(QRectF(7, 29, 9, 3));
      p.drawRect(QRectF(45, 29, 9, 3));
      p.drawRect(QRectF(48, 26, 3, 9));
      break;
    }
  }
  return image;
}

}  // namespace

void AddMusicButtons(PictureList& list) {
  AddPng(list, "MP_Play", [] { return MusicButton(Glyph::Play); });
  AddPng(list, "MP_Pause", [] { return MusicButton(Glyph::Pause); });
  AddPng(list, "MP_Next", [] { return MusicButton(Glyph::Next); });
  AddPng(list, "MP_Volume", [] { return MusicButton(Glyph::Volume); });
}

}  // namespace vantor::art
