#include <QFont>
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

struct Lettering {
  const char* suffix;
  const char* subtitle;  // under the caption logo
  const char* elite;
  const char* net;
};

// Suffixes of the languages with their own lettering; Japanese and Korean
// show the English pictures.
const std::array<Lettering, 8> letterings{{
    {"Eng", "Card game for four", "Elite Club", "Network Club"},
    {"Rus", "Карточная игра на четверых", "Элитный клуб", "Сетевой клуб"},
    {"Deu", "Kartenspiel für vier", "Elite-Klub", "Netzwerk-Klub"},
    {"Fra", "Jeu de cartes à quatre", "Club d'élite", "Club réseau"},
    {"Spa", "Juego de cartas para cuatro", "Club de élite", "Club en red"},
    {"Chi", "四人纸牌游戏", "精英俱乐部", "网络俱乐部"},
    {"Ita", "Gioco di carte a quattro", "Club d'élite", "Club di rete"},
    {"Cze", "Karetní hra pro čtyři", "Elitní klub", "Síťový klub"},
}};

QFont Heavy(int pixels) {
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setBold(true);
  font.setPixelSize(pixels);
  return font;
}

// Red and gold lettering: the menu recolours it by channel, so red must lead.
void RedGoldText(QPainter& p, const QRectF& box, const QString& text, int pixels) {
  QLinearGradient fill(box.topLeft(), box.bottomLeft());
  fill.setColorAt(0, QColor(255, 90, 60));
  fill.setColorAt(1, QColor(150, 0, 10));
  DrawFittedText(p, box.translated(2, 3), text, Heavy(pixels), QColor(0, 0, 0, 110));
  DrawFittedText(p, box, text, Heavy(pixels), QColor(220, 30, 20), QColor(255, 210, 80),
                 pixels / 10.0);
}

QImage CaptionLogo(const Lettering& l) {
  QImage image = Blank(QSize(800, 140));
  QPainter p(&image);
  Smooth(p);
  RedGoldText(p, QRectF(110, 0, 580, 98), QStringLiteral("VANTOR"), 92);
  DrawFittedText(p, QRectF(60, 96, 680, 40), QString::fromUtf8(l.subtitle), Heavy(32),
                 QColor(250, 200, 60), QColor(90, 0, 0), 3);
  for (int side = 0; side < 2; ++side) {
    const double x = side ? 700 : 30;
    DrawPip(p, QRectF(x, 18, 70, 70), side ? 1 : 4, SuitShapes::French,
            side ? QColor(220, 30, 20) : QColor(120, 10, 10));
  }
  return image;
}

QImage ClubLabel(const char* text) {
  QImage image = Blank(QSize(700, 80));
  QPainter p(&image);
  Smooth(p);
  RedGoldText(p, QRectF(20, 4, 660, 72), QString::fromUtf8(text), 60);
  return image;
}

// Flags of the ten languages, 100 x 68.
QImage Flag(const QString& suffix) {
  QImage image(QSize(100, 68), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter p(&image);
  Smooth(p);
  const auto bands = [&](std::initializer_list<QColor> colours, bool vertical) {
    const int n = static_cast<int>(colours.size());
    int i = 0;
    for (const QColor& c : colours) {
      if (vertical)
        p.fillRect(QRectF(100.0 * i / n, 0, 100.0 / n + 1, 68), c);
      else
        p.fillRect(QRectF(0, 68.0 * i / n, 100, 68.0 / n + 1), c);
      ++i;
    }
  };
  const QColor red(206, 17, 38), blue(0, 56, 147), white(255, 255, 255);
  if (suffix == "Eng") {
    p.fillRect(image.rect(), QColor(1, 33, 105));
    p.setPen(QPen(white, 14));
    p.drawLine(0, 0, 100, 68);
    p.drawLine(0, 68, 100, 0);
    p.setPen(QPen(red, 5));
    p.drawLine(0, 0, 100, 68);
    p.drawLine(0, 68, 100, 0);
    p.fillRect(QRectF(40, 0, 20, 68), white);
    p.fillRect(QRectF(0, 24, 100, 20), white);
    p.fillRect(QRectF(44, 0, 12, 68), red);
    p.fillRect(QRectF(0, 28, 100, 12), red);
  } else if (suffix == "Rus") {
    bands({white, QColor(0, 57, 166), QColor(213, 43, 30)}, false);
  } else if (suffix == "Deu") {
    bands({QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0)}, false);
  } else if (suffix == "Fra") {
    bands({QColor(0, 35, 149), white, QColor(237, 41, 57)}, true);
  } else if (suffix == "Spa") {
    p.fillRect(image.rect(), QColor(170, 21, 27));
    p.fillRect(QRectF(0, 17, 100, 34), QColor(241, 191, 0));
  } else if (suffix == "Chi") {
    p.fillRect(image.rect(), QColor(222, 41, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 222, 0));
    const auto star = [&](QPointF c, double r) {
      QPainterPath s;
      for (int i = 0; i < 10; ++i) {
        const double rr = i % 2 ? r * 0.38 : r, a = -Pi / 2 + i * Pi / 5;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        i ? s.lineTo(pt) : s.moveTo(pt);
      }
      p.drawPath(s);
    };
    star(QPointF(17, 17), 10);
    for (const QPointF c : {QPointF(34, 7), QPointF(40, 14), QPointF(40, 23), QPointF(34, 29)})
      star(c, 3.4);
  } else if (suffix == "Ita") {
    bands({QColor(0, 146, 70), white, QColor(206, 43, 55)}, true);
  } else if (suffix == "Cze") {
    bands({white, QColor(215, 20, 26)}, false);
    QPainterPath wedge;
    wedge.moveTo(0, 0);
    wedge.lineTo(50, 34);
    wedge.lineTo(0, 68);
    p.fillPath(wedge, QColor(17, 69, 126));
  } else if (suffix == "Jap") {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(188, 0, 45));
    p.drawEllipse(QPointF(50, 34), 20, 20);
  } else if (suffix == "Kor") {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 46, 58));
    p.drawPie(QRectF(32, 16, 36, 36), 0, 180 * 16);
    p.setBrush(QColor(0, 71, 160));
    p.drawPie(QRectF(32, 16, 36, 36), 180 * 16, 180 * 16);
    p.setBrush(QColor(205, 46, 58));
    p.drawEllipse(QRectF(32, 25, 18, 18));
    p.setBrush(QColor(0, 71, 160));
    p.drawEllipse(QRectF(50, 25, 18, 18));
    p.setBrush(Qt::black);
    for (const QPointF c : {QPointF(15, 12), QPointF(85, 12), QPointF(15, 56), QPointF(85, 56)}) {
      p.save();
      p.translate(c);
      p.rotate((c.x() < 50) == (c.y() < 34) ? -34 : 34);
      for (int i = 0; i < 3; ++i) p.drawRect(QRectF(-8, -6 + 4.5 * i, 16, 3));
      p.restore();
    }
  }
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, 99, 67));
  return image;
}

QImage Logo() {
  QImage image = Blank(QSize(64, 64));
  QPainter p(&image);
  Smooth(p);
  QRadialGradient gold(QPointF(26, 22), 40);
  gold.setColorAt(0, QColor(255, 240, 170));
  gold.setColorAt(1, QColor(180, 120, 20));
  p.setBrush(gold);
  p.setPen(QPen(QColor(110, 70, 0), 2));
  p.drawEllipse(QRectF(2, 2, 60, 60));
  DrawPip(p, QRectF(14, 12, 36, 40), 4, SuitShapes::French, QColor(20, 20, 20));
  return image;
}

// The menu title: a fan of four aces over a ribbon.
QImage Title() {
  QImage image = Blank(QSize(600, 180));
  QPainter p(&image);
  Smooth(p);
  for (int i = 0; i < 4; ++i) {
    p.save();
    p.translate(300, 170);
    p.rotate(-33 + 22 * i);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(QColor(252, 252, 246));
    p.drawRoundedRect(QRectF(-38, -165, 76, 104), 7, 7);
    const int suit = std::array<int, 4>{4, 1, 3, 2}[i];
    DrawPip(p, QRectF(-20, -140, 40, 40), suit, SuitShapes::French,
            suit <= 2 ? QColor(210, 20, 30) : QColor(20, 20, 20));
    p.restore();
  }
  QPainterPath ribbon;
  ribbon.moveTo(40, 110);
  ribbon.quadTo(300, 84, 560, 110);
  ribbon.lineTo(560, 168);
  ribbon.quadTo(300, 142, 40, 168);
  ribbon.closeSubpath();
  QLinearGradient red(0, 100, 0, 170);
  red.setColorAt(0, QColor(200, 30, 30));
  red.setColorAt(1, QColor(110, 0, 10));
  p.setBrush(red);
  p.setPen(QPen(QColor(255, 200, 70), 3));
  p.drawPath(ribbon);
  // The caption logo above already names the game: the ribbon carries the four suits.
  for (int i = 0; i < 4; ++i) {
    const int suit = std::array<int, 4>{4, 1, 3, 2}[i];
    DrawPip(p, QRectF(180 + i * 64, 110, 40, 40), suit, SuitShapes::French, QColor(255, 215, 90));
  }
  return image;
}

QImage Medal(int place) {
  const std::array<QColor, 3> metals{QColor(235, 185, 40), QColor(200, 200, 210),
                                     QColor(195, 120, 60)};
  const QColor metal = metals.at(place - 1);
  QImage image = Blank(QSize(48, 48));
  QPainter p(&image);
  Smooth(p);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 60, 170));
  QPainterPath ribbon;
  ribbon.moveTo(12, 0);
  ribbon.lineTo(22, 0);
  ribbon.lineTo(28, 20);
  ribbon.lineTo(20, 20);
  ribbon.closeSubpath();
  ribbon.moveTo(36, 0);
  ribbon.lineTo(26, 0);
  ribbon.lineTo(20, 20);
  ribbon.lineTo(28, 20);
  ribbon.closeSubpath();
  p.drawPath(ribbon);
  QRadialGradient shine(QPointF(20, 26), 20);
  shine.setColorAt(0, metal.lighter(150));
  shine.setColorAt(1, metal.darker(130));
  p.setBrush(shine);
  p.setPen(QPen(metal.darker(180), 1.5));
  p.drawEllipse(QPointF(24, 31), 15, 15);
  DrawFittedText(p, QRectF(14, 21, 20, 20), QString::number(place), Heavy(18), metal.darker(220));
  return image;
}

// The candlestick of the side panels and the six frames of its flame.
QImage Candles() {
  QImage image = Blank(QSize(100, 200));
  QPainter p(&image);
  Smooth(p);
  const QColor brass(200, 150, 50), wax(250, 244, 225);
  p.setPen(QPen(brass.darker(170), 1.2));
  QLinearGradient metal(0, 0, 100, 0);
  metal.setColorAt(0, brass.darker(130));
  metal.setColorAt(0.5, brass.lighter(140));
  metal.setColorAt(1, brass.darker(130));
  p.setBrush(metal);
  p.drawRect(QRectF(47, 80, 6, 100));
  p.drawEllipse(QRectF(25, 172, 50, 16));
  QPainterPath arms;
  arms.moveTo(26, 60);
  arms.cubicTo(26, 100, 74, 100, 74, 60);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(brass, 5));
  p.drawPath(arms);
  p.setPen(QPen(brass.darker(170), 1.2));
  p.setBrush(wax);
  // Candles under the flames at (16, 15), (41, 1) and (66, 15), each 20 x 30.
  for (const QPointF top : {QPointF(26, 45), QPointF(51, 31), QPointF(76, 45)}) {
    p.drawRect(QRectF(top.x() - 5, top.y(), 10, 82 - top.y() + (top.x() == 51 ? 0 : 0)));
    p.setBrush(metal);
    p.drawEllipse(QRectF(top.x() - 10, 78, 20, 7));
    p.setBrush(wax);
  }
  return image;
}

QImage Flames() {
  QImage image = Blank(QSize(120, 30));
  QPainter p(&image);
  Smooth(p);
  for (int frame = 0; frame < 6; ++frame) {
    const double sway = std::sin(frame * Pi / 3) * 2.5,
                 tall = 22 + 3 * std::cos(frame * Pi / 3 + 1);
    const QPointF base(frame * 20 + 10, 28);
    QPainterPath flame;
    flame.moveTo(base);
    flame.cubicTo(base.x() - 7, base.y() - 6, base.x() - 3 + sway, base.y() - tall * 0.6,
                  base.x() + sway, base.y() - tall);
    flame.cubicTo(base.x() + 3 + sway, base.y() - tall * 0.6, base.x() + 7, base.y() - 6, base.x(),
                  base.y());
    QRadialGradient fire(QPointF(base.x(), base.y() - 6), tall);
    fire.setColorAt(0, QColor(255, 255, 220));
    fire.setColorAt(0.35, QColor(255, 210, 60));
    fire.setColorAt(1, QColor(230, 80, 10, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(fire);
    p.drawPath(flame);
  }
  return image;
}

}  // namespace

void AddMenuPictures(PictureList& list) {
  for (const Lettering& l : letterings) {
    const QString suffix = QString::fromLatin1(l.suffix);
    AddPng(list, "Cap" + suffix, [&l] { return CaptionLogo(l); });
    AddPng(list, "Elite" + suffix, [&l] { return ClubLabel(l.elite); });
    AddPng(list, "Net__" + suffix, [&l] { return ClubLabel(l.net); });
  }
  for (const char* suffix :
       {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Jap", "Kor"}) {
    const QString s = QString::fromLatin1(suffix);
    AddPng(list, "FlagO" + s, [s] { return Flag(s); });
  }
  AddPng(list, "Logo", Logo);
  AddPng(list, "GTitle", Title);
  for (int place = 1; place <= 3; ++place)
    AddPng(list, QStringLiteral("GMEDAL%1").arg(place, 2, 10, QLatin1Char('0')),
           [place] { return Medal(place); });
  AddPng(list, "Candles", Candles);
  AddPng(list, "Flames", Flames);
}

}  // namespace vantor::art
