#include "RadioPictures.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <array>

#include "Drawing.h"

namespace vantor::art {
namespace {

QFont Sans(int pixels, bool bold = true) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(bold);
  font.setPixelSize(pixels);
  return font;
}

// A wooden cabinet with a speaker grille and a dial, the menu's radio set.
QImage RadioSet() {
  QImage image = Blank(QSize(146, 90));
  QPainter p(&image);
  Smooth(p);
  DrawPlate(p, QRectF(2, 8, 142, 80), QColor(128, 70, 30), 14, 2);
  p.setPen(QPen(QColor(60, 30, 10), 3));
  p.drawLine(QPointF(50, 9), QPointF(30, 0));
  p.drawLine(QPointF(96, 9), QPointF(116, 0));
  // The grille.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 210, 170));
  p.drawRoundedRect(QRectF(12, 18, 62, 60), 8, 8);
  p.setPen(QPen(QColor(120, 80, 40), 2));
  for (int x = 18; x < 74; x += 7) p.drawLine(QPointF(x, 22), QPointF(x, 74));
  // The dial and its knobs.
  p.setPen(QPen(QColor(60, 30, 10), 1.5));
  p.setBrush(QColor(250, 235, 190));
  p.drawRoundedRect(QRectF(82, 18, 52, 24), 4, 4);
  for (int x = 87; x < 130; x += 6) p.drawLine(QPointF(x, 34), QPointF(x, 40));
  p.setPen(QPen(QColor(200, 20, 20), 2));
  p.drawLine(QPointF(104, 20), QPointF(104, 40));
  for (const double x : {92.0, 124.0}) {
    QRadialGradient knob(QPointF(x - 3, 58), 12);
    knob.setColorAt(0, QColor(120, 120, 120));
    knob.setColorAt(1, QColor(20, 20, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(knob);
    p.drawEllipse(QPointF(x, 62), 10, 10);
  }
  return image;
}

// The lamp over the radio set: grey with a cross (no radio), red (off), green (on).
enum class Lamp { Missing, Off, On };

QImage RadioLamp(Lamp lamp) {
  QImage image = Blank(QSize(146, 90));
  QPainter p(&image);
  Smooth(p);
  const QColor colour = lamp == Lamp::On    ? QColor(40, 220, 60)
                        : lamp == Lamp::Off ? QColor(220, 30, 30)
                                            : QColor(130, 130, 130);
  QRadialGradient glow(QPointF(106, 76), 11);
  glow.setColorAt(0, colour.lighter(170));
  glow.setColorAt(1, colour.darker(150));
  p.setPen(QPen(QColor(40, 20, 10), 1.5));
  p.setBrush(glow);
  p.drawEllipse(QPointF(108, 78), 7, 7);
  if (lamp == Lamp::Missing) {
    p.setPen(QPen(QColor(200, 0, 0), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 24), QPointF(126, 84));
    p.drawLine(QPointF(126, 24), QPointF(20, 84));
  }
  return image;
}

// The shelf the radio stands on, seen a little from above.
QImage Shelf() {
  QImage image = Blank(QSize(220, 54));
  QPainter p(&image);
  Smooth(p);
  QLinearGradient top(0, 0, 0, 24);
  top.setColorAt(0, QColor(190, 140, 90));
  top.setColorAt(1, QColor(150, 100, 55));
  p.setPen(Qt::NoPen);
  p.setBrush(top);
  p.drawPolygon(QPolygonF({QPointF(14, 0), QPointF(206, 0), QPointF(220, 24), QPointF(0, 24)}));
  p.setBrush(QColor(110, 65, 30));
  p.drawRect(QRectF(0, 24, 220, 12));
  p.setBrush(QColor(80, 45, 20));
  p.drawPolygon(QPolygonF({QPointF(30, 36), QPointF(44, 36), QPointF(40, 54), QPointF(34, 54)}));
  p.drawPolygon(
      QPolygonF({QPointF(176, 36), QPointF(190, 36), QPointF(186, 54), QPointF(180, 54)}));
  return image;
}

// The radio window's switch: a toggle on a plate, lit green when on.
QImage Switch(bool on) {
  QImage image = Blank(QSize(145, 90));
  QPainter p(&image);
  Smooth(p);
  DrawPlate(p, QRectF(2, 2, 141, 86), QColor(70, 70, 80), 12, 2);
  const QColor light = on ? QColor(50, 210, 70) : QColor(200, 40, 40);
  DrawPlate(p, QRectF(14, 26, 80, 38), QColor(30, 30, 30), 19, 1.5);
  const double knobX = on ? 75 : 33;
  QRadialGradient knob(QPointF(knobX - 5, 38), 20);
  knob.setColorAt(0, QColor(250, 250, 250));
  knob.setColorAt(1, QColor(150, 150, 150));
  p.setPen(Qt::NoPen);
  p.setBrush(knob);
  p.drawEllipse(QPointF(knobX, 45), 16, 16);
  QRadialGradient lamp(QPointF(118, 40), 14);
  lamp.setColorAt(0, light.lighter(170));
  lamp.setColorAt(1, light.darker(160));
  p.setBrush(lamp);
  p.drawEllipse(QPointF(120, 45), 12, 12);
  DrawFittedText(p, QRectF(100, 62, 40, 22), on ? QStringLiteral("ON") : QStringLiteral("OFF"),
                 Sans(13), QColor(240, 240, 240));
  return image;
}

// The volume display: `level` of ten bars lit, rising from left to right.
QImage Volume(int level) {
  QImage image = Blank(QSize(78, 30));
  QPainter p(&image);
  Smooth(p);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(25, 25, 30));
  p.drawRoundedRect(QRectF(0, 0, 78, 30), 5, 5);
  for (int bar = 0; bar < 10; ++bar) {
    const double height = 5 + bar * 2.0;
    const QColor lit = QColor::fromHsv(120 - bar * 12, 220, 240);
    p.setBrush(bar < level ? lit : QColor(70, 70, 75));
    p.drawRect(QRectF(5 + bar * 7, 26 - height, 5, height));
  }
  return image;
}

// The 180 x 180 frame around a logo, its inner 150 x 150 left clear.
QImage Frame() {
  QImage image = Blank(QSize(180, 180));
  QPainter p(&image);
  Smooth(p);
  QPainterPath ring;
  ring.addRoundedRect(QRectF(1, 1, 178, 178), 16, 16);
  ring.addRect(QRectF(15, 15, 150, 150));
  QLinearGradient metal(0, 0, 180, 180);
  metal.setColorAt(0, QColor(235, 215, 140));
  metal.setColorAt(0.5, QColor(170, 130, 40));
  metal.setColorAt(1, QColor(240, 220, 150));
  p.setPen(QPen(QColor(90, 60, 10), 2));
  p.setBrush(metal);
  p.drawPath(ring);
  return image;
}

// A station's logo: its name set in type on a colour of its own.
QImage Logo(const QString& name, const QColor& colour) {
  QImage image = Blank(QSize(150, 150));
  QPainter p(&image);
  Smooth(p);
  DrawPlate(p, QRectF(0, 0, 150, 150), colour, 10, 0);
  QStringList words = name.split(' ', Qt::SkipEmptyParts);
  // At most three lines: the words past the third share the last line.
  while (words.size() > 3) words[words.size() - 2] += ' ' + words.takeLast();
  const double lineHeight = 130.0 / double(std::max<qsizetype>(words.size(), 1));
  for (qsizetype line = 0; line < words.size(); ++line) {
    DrawFittedText(p, QRectF(8, 10 + line * lineHeight, 134, lineHeight), words[line],
                   Sans(int(std::min(lineHeight * 0.62, 44.0))), QColor(255, 255, 255),
                   colour.darker(250), 3);
  }
  return image;
}

QImage UnknownLogo() {
  QImage image = Logo(QString(), QColor(90, 90, 100));
  QPainter p(&image);
  Smooth(p);
  DrawFittedText(p, QRectF(20, 10, 110, 130), QStringLiteral("?"), Sans(110), QColor(230, 230, 230),
                 QColor(40, 40, 40), 4);
  return image;
}

// The names and identifiers of the shipped list (UTF-8), for the logos.
struct ListedStation {
  QString Id, Name;
};

std::vector<ListedStation> ShippedStations() {
  QFile file(QStringLiteral(VANTOR_STATION_LIST));
  if (!file.open(QIODevice::ReadOnly))
    qFatal("cannot read the station list %s", VANTOR_STATION_LIST);
  std::vector<ListedStation> stations;
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
    if (line.size() < 11 || line.startsWith('#')) continue;
    stations.push_back({line.mid(4, 7), line.section('#', 2, 2)});
  }
  return stations;
}

// A colour of its own for each station, spread round the colour wheel.
QColor StationColour(int index) { return QColor::fromHsv((index * 47) % 360, 190, 170); }

}  // namespace

void AddRadioPack(PictureList& list) {
  AddPng(list, "RRADIO_MAING", [] { return Switch(true); });
  AddPng(list, "RRADIO_MAINR", [] { return Switch(false); });
  for (int level = 0; level <= 10; ++level)
    AddPng(list, QStringLiteral("RRADIO_VOLUME%1").arg(level, 2, 10, QChar('0')),
           [level] { return Volume(level); });
  AddPng(list, "RRADIO_RAMKA", Frame);
  AddPng(list, "RRADIO_LOGO_RADIOUN", UnknownLogo);
  const std::vector<ListedStation> stations = ShippedStations();
  for (std::size_t i = 0; i < stations.size(); ++i) {
    const QString name = stations[i].Name;
    const QColor colour = StationColour(int(i));
    AddPng(list, "RRADIO_LOGO_" + stations[i].Id, [name, colour] { return Logo(name, colour); });
  }
}

void AddRadioProgramPictures(PictureList& list) {
  AddPng(list, "GPolkaNw", Shelf);
  AddPng(list, "GRadioA", RadioSet);
  AddPng(list, "GRadioB", [] { return RadioLamp(Lamp::Missing); });
  AddPng(list, "GRadioR", [] { return RadioLamp(Lamp::Off); });
  AddPng(list, "GRadioG", [] { return RadioLamp(Lamp::On); });
  AddRadioFlags(list);
  AddMusicButtons(list);
}

}  // namespace vantor::art
