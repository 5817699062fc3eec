#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "Drawing.h"
#include "PictureList.h"
#include "SuitShapes.h"

namespace vantor::art {
namespace {

constexpr double Pi = 3.14159265358979;
const QColor Violet(120, 0, 200), DeepViolet(50, 0, 90), LightViolet(200, 150, 255),
    Gold(250, 210, 90);

struct Header {
  const char* name;                   // the picture's base name; the language suffix follows
  std::array<const char*, 8> titles;  // Eng Rus Deu Fra Spa Chi Ita Cze
};

const std::array<const char*, 8> suffixes{"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"};

// Window headers of the design: a wide strip for the plain names and a
// ribbon panel for the "GForm" names.
const std::array<Header, 9> headers{{
    {"Options",
     {"Options", "Настройки", "Optionen", "Options", "Opciones", "选项", "Opzioni", "Možnosti"}},
    {"Speed",
     {"Speed", "Скорость", "Tempo", "Vitesse", "Velocidad", "速度", "Velocità", "Rychlost"}},
    {"Passport",
     {"Passport", "Паспорт", "Pass", "Passeport", "Pasaporte", "护照", "Passaporto", "Pas"}},
    {"EndGame",
     {"Results", "Итоги", "Ergebnis", "Résultats", "Resultados", "结果", "Risultati", "Výsledky"}},
    {"History",
     {"History", "История", "Verlauf", "Historique", "Historial", "历史", "Cronologia",
      "Historie"}},
    {"MyAccount",
     {"My account", "Мой аккаунт", "Mein Konto", "Mon compte", "Mi cuenta", "我的账户",
      "Il mio account", "Můj účet"}},
    {"MyAccountR",
     {"Registration", "Регистрация", "Registrierung", "Inscription", "Registro", "注册",
      "Registrazione", "Registrace"}},
    {"QelGamesChat", {"Chat", "Чат", "Chat", "Discussion", "Chat", "聊天", "Chat", "Chat"}},
    {"Radio", {"Radio", "Радио", "Radio", "Radio", "Radio", "收音机", "Radio", "Rádio"}},
}};

// Base names of the ribbon panels, matched with the headers above.
const std::array<std::pair<const char*, int>, 6> panels{{{"GFormOpt", 0},
                                                         {"GFormSpeed", 1},
                                                         {"GFormPass", 2},
                                                         {"GFormEndG", 3},
                                                         {"GFormHistory", 4},
                                                         {"GFormAcc1", 5}}};

QFont Bold(int pixels) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(pixels);
  return font;
}

QImage Lilac(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  QPainter p(&image);
  Smooth(p);
  QRadialGradient glow(QPointF(size.width() * 0.5, size.height() * 0.42), size.width() * 0.75);
  glow.setColorAt(0, QColor(150, 60, 215));
  glow.setColorAt(0.55, QColor(90, 20, 150));
  glow.setColorAt(1, QColor(28, 0, 58));
  p.fillRect(image.rect(), glow);
  // Faint suit pips in a diagonal grid.
  const double step = size.width() / 16.0;
  for (int row = 0; row * step < size.height() + step; ++row)
    for (int col = 0; col * step < size.width() + step; ++col) {
      const double x = col * step + (row % 2) * step / 2, y = row * step;
      DrawPip(p, QRectF(x - step * 0.14, y - step * 0.14, step * 0.28, step * 0.28),
              1 + (row + col) % 4, SuitShapes::French, QColor(255, 255, 255, 18));
    }
  return image;
}

QImage Strip(QSize size, const QString& title) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  Smooth(p);
  QLinearGradient band(0, 0, 0, size.height());
  band.setColorAt(0, QColor(170, 90, 240));
  band.setColorAt(0.5, Violet);
  band.setColorAt(1, DeepViolet);
  p.fillRect(image.rect(), band);
  p.setPen(QPen(Gold, 2));
  p.drawLine(QPointF(0, size.height() - 2), QPointF(size.width(), size.height() - 2));
  DrawFittedText(p, QRectF(20, 2, size.width() - 40, size.height() - 6), title,
                 Bold(size.height() * 0.6), Gold, DeepViolet, 3);
  return image;
}

QImage Ribbon(QSize size, const QString& title) {
  QImage image = Blank(size);
  QPainter p(&image);
  Smooth(p);
  const double w = size.width(), h = size.height();
  QPainterPath ribbon;
  ribbon.moveTo(0, h * 0.2);
  ribbon.lineTo(w * 0.08, h * 0.5);
  ribbon.lineTo(0, h * 0.8);
  ribbon.lineTo(w, h * 0.8);
  ribbon.lineTo(w * 0.92, h * 0.5);
  ribbon.lineTo(w, h * 0.2);
  ribbon.closeSubpath();
  QLinearGradient band(0, 0, 0, h);
  band.setColorAt(0, LightViolet);
  band.setColorAt(1, DeepViolet);
  p.setBrush(band);
  p.setPen(QPen(Gold, 2));
  p.drawPath(ribbon);
  if (!title.isEmpty())
    DrawFittedText(p, QRectF(w * 0.12, h * 0.22, w * 0.76, h * 0.56), title, Bold(h * 0.38), Gold,
                   DeepViolet, 3);
  return image;
}

QImage CapFrame() {
  QImage image = Blank(QSize(300, 64));
  QPainter p(&image);
  Smooth(p);
  DrawPlate(p, QRectF(2, 2, 296, 60), Violet, 14, 2);
  p.setPen(QPen(Gold, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(7, 7, 286, 50), 10, 10);
  return image;
}

// Digital clock: a dark window, seven-segment digits and a colon.
QImage ClockWindow() {
  QImage image = Blank(QSize(115, 64));
  QPainter p(&image);
  Smooth(p);
  DrawPlate(p, QRectF(1, 1, 113, 62), Violet, 10, 2);
  p.setBrush(QColor(15, 0, 30));
  p.setPen(QPen(Gold, 1.5));
  p.drawRoundedRect(QRectF(8, 9, 99, 46), 6, 6);
  return image;
}

QImage ClockDigit(int digit) {
  // Segments a..g of a seven-segment digit, 18 x 34.
  static const std::array<const char*, 10> lit{"abcdef", "bc",     "abged", "abgcd",   "fgbc",
                                               "afgcd",  "afgedc", "abc",   "abcdefg", "abcdfg"};
  QImage image = Blank(QSize(18, 34));
  QPainter p(&image);
  Smooth(p);
  const auto segment = [&](char name, QRectF box) {
    QColor colour =
        QString(lit[digit]).contains(QLatin1Char(name)) ? QColor(255, 80, 230) : QColor(80, 20, 90);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(box, 1.5, 1.5);
  };
  segment('a', QRectF(3, 0, 12, 3));
  segment('b', QRectF(15, 3, 3, 13));
  segment('c', QRectF(15, 18, 3, 13));
  segment('d', QRectF(3, 31, 12, 3));
  segment('e', QRectF(0, 18, 3, 13));
  segment('f', QRectF(0, 3, 3, 13));
  segment('g', QRectF(3, 15.5, 12, 3));
  return image;
}

QImage ClockColon() {
  QImage image = Blank(QSize(6, 16));
  QPainter p(&image);
  Smooth(p);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 80, 230));
  p.drawEllipse(QRectF(1, 1, 4, 4));
  p.drawEllipse(QRectF(1, 11, 4, 4));
  return image;
}

// Analogue faces, each in its own colour, with an hour hand at twelve; the
// minute hand ("...M") is a picture of its own, pointing up, to be turned.
QImage ClockFace(const QColor& colour) {
  QImage image = Blank(QSize(115, 64));
  QPainter p(&image);
  Smooth(p);
  DrawPlate(p, QRectF(1, 1, 113, 62), Violet, 10, 2);
  const QPointF centre(57.5, 32);
  QRadialGradient dial(centre, 28);
  dial.setColorAt(0, colour.lighter(170));
  dial.setColorAt(1, colour);
  p.setBrush(dial);
  p.setPen(QPen(Gold, 2));
  p.drawEllipse(centre, 27, 27);
  p.setPen(QPen(QColor(20, 0, 40), 1.5));
  for (int hour = 0; hour < 12; ++hour) {
    const double a = hour * Pi / 6;
    const double inner = hour % 3 ? 22 : 19;
    p.drawLine(QPointF(centre.x() + std::sin(a) * inner, centre.y() - std::cos(a) * inner),
               QPointF(centre.x() + std::sin(a) * 25, centre.y() - std::cos(a) * 25));
  }
  return image;
}

QImage MinuteHand() {
  QImage image = Blank(QSize(115, 64));
  QPainter p(&image);
  Smooth(p);
  p.setPen(QPen(QColor(20, 0, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(57.5, 32), QPointF(57.5, 9));
  p.setBrush(Gold);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(57.5, 32), 3, 3);
  return image;
}

// Animation strips: frame i at x = i * frame width.
QImage IconStrip() {
  QImage image = Blank(QSize(480, 48));
  QPainter p(&image);
  Smooth(p);
  for (int frame = 0; frame < 10; ++frame) {
    p.save();
    p.translate(frame * 48 + 24, 24);
    p.rotate(frame * 36);
    for (int tooth = 0; tooth < 8; ++tooth) {
      p.rotate(45);
      p.setBrush(Gold);
      p.setPen(QPen(DeepViolet, 1));
      p.drawRect(QRectF(-3, -21, 6, 8));
    }
    p.setBrush(Violet);
    p.drawEllipse(QPointF(0, 0), 15, 15);
    p.setBrush(DeepViolet);
    p.drawEllipse(QPointF(0, 0), 6, 6);
    p.restore();
  }
  return image;
}

QImage Firework() {
  QImage image = Blank(QSize(3000, 100));
  QPainter p(&image);
  Smooth(p);
  for (int frame = 0; frame < 30; ++frame) {
    const double t = (frame + 1) / 30.0;
    const QPointF centre(frame * 100 + 50, 50);
    QColor spark = QColor::fromHsv((frame * 12) % 360, 160, 255);
    spark.setAlpha(static_cast<int>(255 * (1 - t * t)));
    p.setPen(Qt::NoPen);
    p.setBrush(spark);
    for (int ray = 0; ray < 16; ++ray) {
      const double a = ray * Pi / 8;
      p.drawEllipse(QPointF(centre.x() + std::cos(a) * 46 * t, centre.y() + std::sin(a) * 46 * t),
                    3.5 * (1 - t) + 1, 3.5 * (1 - t) + 1);
    }
  }
  return image;
}

}  // namespace

void AddGraphicsDesign(PictureList& list) {
  AddJpeg(list, "BGLilu", [] { return Lilac(QSize(1520, 1000)); });
  for (const Header& header : headers)
    for (std::size_t language = 0; language < suffixes.size(); ++language) {
      const QString title = QString::fromUtf8(header.titles[language]);
      AddPng(list, QString::fromLatin1(header.name) + suffixes[language],
             [title] { return Strip(QSize(490, 48), title); });
    }
  for (const auto& [name, header] : panels)
    for (std::size_t language = 0; language < suffixes.size(); ++language) {
      const QString title = QString::fromUtf8(headers[header].titles[language]);
      AddPng(list, QString::fromLatin1(name) + suffixes[language],
             [title] { return Ribbon(QSize(280, 80), title); });
    }
  AddPng(list, "GFormRadio",
         [] { return Lilac(QSize(320, 420)).convertToFormat(QImage::Format_ARGB32); });
  AddPng(list, "GFormRadioL", [] { return Ribbon(QSize(280, 80), QStringLiteral("Radio")); });
  AddPng(list, "GCap300", CapFrame);
  AddPng(list, "GLenta280x090", [] { return Ribbon(QSize(280, 90), QString()); });
  AddClockPictures(list);
  AddPng(list, "GIcon48Opt", IconStrip);
  AddPng(list, "GTouch", Firework);
}

void AddClockPictures(PictureList& list) {
  AddPng(list, "GClockBG", ClockWindow);
  for (int digit = 0; digit <= 9; ++digit)
    AddPng(list, QStringLiteral("GBClock%1").arg(digit), [digit] { return ClockDigit(digit); });
  AddPng(list, "GBClockP", ClockColon);
  const std::array<std::pair<const char*, QColor>, 7> faces{{{"GAClock", QColor(0, 170, 200)},
                                                             {"GGClock", QColor(40, 160, 60)},
                                                             {"GLClock", QColor(170, 110, 230)},
                                                             {"GNClock", QColor(30, 40, 140)},
                                                             {"GRClock", QColor(200, 40, 50)},
                                                             {"GVClock", QColor(130, 30, 170)},
                                                             {"GYClock", QColor(230, 190, 30)}}};
  for (const auto& [name, colour] : faces) {
    const QColor c = colour;
    AddPng(list, QString::fromLatin1(name), [c] { return ClockFace(c); });
    AddPng(list, QString::fromLatin1(name) + "M", MinuteHand);
  }
}

}  // namespace vantor::art
