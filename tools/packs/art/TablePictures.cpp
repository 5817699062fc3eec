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

// Speech bubble plates, 160 x 20 (small) and twice that (big).
QImage SpeechPlate(const QColor& colour, int scale) {
  QImage image = Blank(QSize(160 * scale, 20 * scale));
  QPainter p(&image);
  Smooth(p);
  DrawPlate(p, QRectF(image.rect()), colour, 9 * scale, 1.2 * scale);
  // A soft highlight along the top edge.
  QColor gloss(255, 255, 255, 70);
  p.setPen(Qt::NoPen);
  p.setBrush(gloss);
  p.drawRoundedRect(QRectF(6 * scale, 2 * scale, 148 * scale, 6 * scale), 3 * scale, 3 * scale);
  return image;
}

// A parchment field let into a board.
void Field(QPainter& p, const QRectF& box, double scale) {
  p.setPen(QPen(QColor(90, 55, 20), 1.2 * scale));
  p.setBrush(QColor(250, 240, 212));
  p.drawRoundedRect(box, 4 * scale, 4 * scale);
}

// The partnership board: points field above, tricks and bid fields below,
// at the places the board erases and rewrites them.
QImage ScoreBoard(int scale) {
  QImage image = Blank(QSize(155 * scale, 95 * scale));
  QPainter p(&image);
  Smooth(p);
  const QRectF board(QPointF(0, 0), QSizeF(image.size()));
  QLinearGradient wood(board.topLeft(), board.bottomRight());
  wood.setColorAt(0, QColor(176, 112, 50));
  wood.setColorAt(1, QColor(112, 62, 22));
  p.setBrush(wood);
  p.setPen(QPen(QColor(60, 30, 8), 2 * scale));
  p.drawRoundedRect(board.adjusted(scale, scale, -scale, -scale), 10 * scale, 10 * scale);
  p.setPen(QPen(QColor(230, 190, 90), 1 * scale));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(board.adjusted(5 * scale, 5 * scale, -5 * scale, -5 * scale), 7 * scale,
                    7 * scale);
  Field(p, QRectF(15 * scale, 15 * scale, 120 * scale, 31 * scale), scale);
  Field(p, QRectF(55 * scale, 50 * scale, 45 * scale, 31 * scale), scale);
  Field(p, QRectF(105 * scale, 50 * scale, 35 * scale, 31 * scale), scale);
  // Two fanned cards left of the tricks field.
  for (int i = 0; i < 2; ++i) {
    p.save();
    p.translate(33 * scale, 70 * scale);
    p.rotate(-14 + 24 * i);
    p.setPen(QPen(QColor(40, 40, 40), 0.8 * scale));
    p.setBrush(QColor(252, 252, 248));
    p.drawRoundedRect(QRectF(-7 * scale, -18 * scale, 14 * scale, 19 * scale), 2 * scale,
                      2 * scale);
    DrawPip(p, QRectF(-4 * scale, -14 * scale, 8 * scale, 8 * scale), i ? 1 : 4, SuitShapes::French,
            i ? QColor(200, 20, 30) : QColor(20, 20, 20));
    p.restore();
  }
  return image;
}

// Frames of the round counter and of the message area: a panel with a gold rim.
QImage Frame(QSize base, int scale, const QColor& fill, const QColor& rim) {
  QImage image = Blank(base * scale);
  QPainter p(&image);
  Smooth(p);
  const QRectF box(QPointF(0, 0), QSizeF(image.size()));
  p.setBrush(fill);
  p.setPen(QPen(rim.darker(160), 1.5 * scale));
  p.drawRoundedRect(box.adjusted(scale, scale, -scale, -scale), 9 * scale, 9 * scale);
  p.setPen(QPen(rim, 2.5 * scale));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(box.adjusted(4 * scale, 4 * scale, -4 * scale, -4 * scale), 7 * scale,
                    7 * scale);
  // Corner studs.
  p.setBrush(rim.lighter(130));
  p.setPen(QPen(rim.darker(180), 0.8 * scale));
  const double r = 2.6 * scale, m = 9 * scale;
  for (const QPointF c : {QPointF(m, m), QPointF(box.width() - m, m), QPointF(m, box.height() - m),
                          QPointF(box.width() - m, box.height() - m)})
    p.drawEllipse(c, r, r);
  return image;
}

QImage Circle() {
  QImage image = Blank(QSize(40, 40));
  QPainter p(&image);
  Smooth(p);
  QRadialGradient ball(QPointF(15, 13), 26);
  ball.setColorAt(0, QColor(255, 250, 190));
  ball.setColorAt(0.6, QColor(240, 190, 30));
  ball.setColorAt(1, QColor(170, 110, 10));
  p.setBrush(ball);
  p.setPen(QPen(QColor(110, 70, 0), 2));
  p.drawEllipse(QRectF(2, 2, 36, 36));
  return image;
}

QPainterPath Star(QPointF centre, double outer, double inner) {
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 ? inner : outer, a = -Pi / 2 + i * Pi / 5;
    const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    i ? star.lineTo(pt) : star.moveTo(pt);
  }
  star.closeSubpath();
  return star;
}

QImage BlueStar() {
  QImage image = Blank(QSize(26, 26));
  QPainter p(&image);
  Smooth(p);
  QRadialGradient glow(QPointF(11, 10), 14);
  glow.setColorAt(0, QColor(170, 210, 255));
  glow.setColorAt(1, QColor(20, 60, 200));
  p.setBrush(glow);
  p.setPen(QPen(QColor(10, 30, 110), 1.2));
  p.drawPath(Star(QPointF(13, 14), 12.5, 5.2));
  return image;
}

// A hand with the forefinger pointing right.
QImage PointingHand() {
  QImage image = Blank(QSize(60, 40));
  QPainter p(&image);
  Smooth(p);
  const QColor skin(250, 214, 170), line(120, 70, 30);
  p.setPen(QPen(line, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // Cuff.
  p.setBrush(QColor(40, 80, 190));
  p.drawRoundedRect(QRectF(1, 11, 12, 24), 3, 3);
  p.setBrush(skin);
  QPainterPath palm;
  palm.moveTo(13, 13);
  palm.cubicTo(20, 9, 26, 9, 31, 11);
  palm.lineTo(55, 11);
  palm.cubicTo(59, 11, 59, 18, 55, 18);
  palm.lineTo(36, 18);
  palm.cubicTo(38, 22, 37, 34, 31, 35);
  palm.lineTo(17, 35);
  palm.cubicTo(14, 35, 13, 33, 13, 31);
  palm.closeSubpath();
  p.drawPath(palm);
  // Folded fingers.
  for (int i = 0; i < 3; ++i) p.drawLine(QPointF(22, 22 + 4.5 * i), QPointF(34, 22 + 4.5 * i));
  p.drawLine(QPointF(31, 11), QPointF(33, 18));
  return image;
}

// The score table's sheet, drawn at (1, 1) of the centre over 220 x 198: a
// ruled line under each of the nine rows (text tops at 13 + 19 k on the
// sheet) and a rule between the person's column (right edge 160) and the
// opponents' (right edge 200).
QImage ScoreTable() {
  const int scale = 2;
  QImage image = Blank(QSize(220 * scale, 198 * scale));
  QPainter p(&image);
  Smooth(p);
  const QRectF sheet(QPointF(0, 0), QSizeF(image.size()));
  QLinearGradient paper(sheet.topLeft(), sheet.bottomRight());
  paper.setColorAt(0, QColor(255, 246, 215));
  paper.setColorAt(1, QColor(238, 216, 170));
  p.setBrush(paper);
  p.setPen(QPen(QColor(128, 0, 0), 2.5 * scale));
  p.drawRoundedRect(sheet.adjusted(2 * scale, 2 * scale, -2 * scale, -2 * scale), 8 * scale,
                    8 * scale);
  p.setPen(QPen(QColor(128, 0, 0, 110), 0.8 * scale));
  for (int k = 0; k <= 9; ++k) {
    const double y = (12 + 19 * k) * scale;
    p.drawLine(QPointF(10 * scale, y), QPointF(sheet.width() - 10 * scale, y));
  }
  p.drawLine(QPointF(164 * scale, 12 * scale), QPointF(164 * scale, (12 + 19 * 9) * scale));
  return image;
}

QImage CardMark(const QColor& colour, QSize size, double width) {
  QImage image = Blank(size);
  QPainter p(&image);
  Smooth(p);
  p.setPen(QPen(colour, width));
  p.setBrush(Qt::NoBrush);
  const double inset = width / 2;
  p.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(inset, inset, -inset, -inset),
                    size.width() * 0.07, size.width() * 0.07);
  return image;
}

}  // namespace

void AddTablePictures(PictureList& list) {
  const std::array<std::pair<const char*, QColor>, 5> plates{{{"SPBlue", QColor(40, 80, 200)},
                                                              {"SPGreen", QColor(30, 140, 60)},
                                                              {"SPRed", QColor(200, 40, 40)},
                                                              {"SPYellow", QColor(205, 165, 15)},
                                                              {"SPFiolet", QColor(130, 50, 170)}}};
  for (const auto& [name, colour] : plates) {
    const QColor c = colour;
    AddPng(list, QString::fromLatin1(name), [c] { return SpeechPlate(c, 1); });
    AddPng(list, QString::fromLatin1(name) + "B", [c] { return SpeechPlate(c, 2); });
  }
  AddPng(list, "TabloSm", [] { return ScoreBoard(1); });
  AddPng(list, "TabloBg", [] { return ScoreBoard(2); });
  const QColor parchment(250, 240, 212, 235), gold(200, 150, 40);
  AddPng(list, "RamkaBBSm", [=] { return Frame(QSize(120, 150), 1, parchment, gold); });
  AddPng(list, "RamkaBBBg", [=] { return Frame(QSize(120, 150), 2, parchment, gold); });
  // The chat strip writes in maroon, navy, green and olive: they need a light ground.
  AddPng(list, "RamkaERSm", [=] { return Frame(QSize(130, 90), 1, parchment, gold); });
  AddPng(list, "RamkaERBg", [=] { return Frame(QSize(130, 90), 2, parchment, gold); });
  AddPng(list, "Circle", Circle);
  AddPng(list, "ZvezdaBSm", BlueStar);
  AddPng(list, "Hand_Right", PointingHand);
  AddPng(list, "TabYR8", ScoreTable);
  const std::array<std::pair<const char*, QColor>, 8> marks{{{"Black", QColor(0, 0, 0)},
                                                             {"Red", QColor(230, 0, 0)},
                                                             {"Navy", QColor(0, 0, 128)},
                                                             {"Green", QColor(0, 160, 0)},
                                                             {"Yellow", QColor(250, 220, 0)},
                                                             {"Violet", QColor(150, 0, 200)},
                                                             {"Aqua", QColor(0, 210, 230)},
                                                             {"Orang", QColor(255, 140, 0)}}};
  for (const auto& [name, colour] : marks) {
    const QColor c = colour;
    AddPng(list, QStringLiteral("GCard%1Sm").arg(name),
           [c] { return CardMark(c, QSize(69, 94), 3); });
    AddPng(list, QStringLiteral("GCard%1Bg").arg(name),
           [c] { return CardMark(c, QSize(146, 198), 5); });
  }
  // Deck selector icons: the four suit signs of the deck's national pattern.
  struct Icon {
    const char* name;
    SuitShapes shapes;
    std::array<QColor, 4> colours;
  };
  const QColor red(210, 20, 30), black(15, 15, 15), green(30, 130, 40), amber(220, 160, 0),
      brown(120, 80, 30), blue(40, 80, 160);
  const std::array<Icon, 6> icons{
      {{"DeckIconStandard", SuitShapes::French, {red, red, black, black}},
       {"DeckIconGerman", SuitShapes::German, {red, amber, brown, green}},
       {"DeckIconSpanish", SuitShapes::Spanish, {red, amber, brown, blue}},
       {"DeckIconChinese", SuitShapes::French, {red, amber, red, amber}},
       {"DeckIconItalian", SuitShapes::Spanish, {blue, amber, green, red}},
       {"DeckIconCzech", SuitShapes::German, {red, amber, green, brown}}}};
  for (const Icon& icon : icons) {
    AddPng(list, QString::fromLatin1(icon.name), [icon] {
      QImage image = Blank(QSize(24, 24));
      QPainter p(&image);
      Smooth(p);
      for (int suit = 1; suit <= 4; ++suit)
        DrawPip(p, QRectF(((suit - 1) % 2) * 12 + 0.5, ((suit - 1) / 2) * 12 + 0.5, 11, 11), suit,
                icon.shapes, icon.colours[suit - 1]);
      return image;
    });
  }
  const std::array<const char*, 5> symbols{"", "Cher", "Bubi", "Kres", "Piki"};
  for (int suit = 1; suit <= 4; ++suit) {
    AddPng(list, QString::fromLatin1(symbols[suit]), [suit] {
      QImage image = Blank(QSize(32, 32));
      QPainter p(&image);
      Smooth(p);
      DrawPip(p, QRectF(1, 1, 30, 30), suit, SuitShapes::French,
              suit <= 2 ? QColor(210, 20, 30) : QColor(15, 15, 15));
      return image;
    });
  }
}

}  // namespace vantor::art
