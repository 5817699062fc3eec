#include "CalendarPackArt.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <functional>
#include <set>

#include "Drawing.h"
#include "HolidayTable.h"
#include "ZodiacAndYear.h"

namespace vantor::art {
namespace {

constexpr QSize SheetSize(60, 100);
constexpr int SignSide = 26;
constexpr int PictureSide = 54;

struct Emoji {
  const char* picture;
  const char* glyphs;  // rendered from the Noto Color Emoji font
};

// clang-format off
constexpr Emoji HolidayEmoji[] = {
    {"R_NEWYEAR", "🎄"}, {"R_LOVE000", "💘"}, {"R_8MARCH0", "🌷"}, {"R_1April0", "🤡"},
    {"R_1May000", "🌼"}, {"R_BABY000", "🧸"}, {"R_WAR0000", "🕊️"}, {"R_ALLPROG", "💻"},
    {"R_HALLO00", "🎃"}, {"R_RUSZNAN", "📚"}, {"R_RUSORDN", "🎖️"}, {"R_RUSFLAG", "🇷🇺"},
    {"R_RUSGEOR", "⚔️"}, {"R_OLD0000", "🧓"}, {"R_TEACHER", "🧑‍🏫"}, {"R_USAFLAG", "🇺🇸"},
    {"R_USAPATR", "☘️"}, {"R_USA4JUL", "🎆"}, {"R_USAELVI", "🎸"}, {"R_USABLAG", "🦃"},
    {"R_ENGFLAG", "🇬🇧"}, {"R_DEUFLAG", "🇩🇪"}, {"R_FRAFLAG", "🇫🇷"}, {"R_FRAMUS0", "🎼"},
    {"R_ISPFLAG", "🇪🇸"}, {"R_ROGDEST", "🌟"},
};

// Rat, ox, tiger, rabbit, dragon, snake, horse, goat, monkey, rooster, dog, pig.
constexpr const char* AnimalEmoji[] = {"🐀", "🐂", "🐅", "🐇", "🐉", "🐍",
                                       "🐎", "🐐", "🐒", "🐓", "🐕", "🐖"};
constexpr const char* SignEmoji[] = {"♈", "♉", "♊", "♋", "♌", "♍",
                                     "♎", "♏", "♐", "♑", "♒", "♓"};
// clang-format on

// Every picture is drawn on a square of `side` base pixels, scaled by k.
using Drawer = std::function<void(QPainter&, double side)>;

QImage DrawSquare(int side, double k, const Drawer& draw) {
  QImage image = Blank(QSize(qRound(side * k), qRound(side * k)));
  QPainter p(&image);
  Smooth(p);
  p.scale(k, k);
  draw(p, side);
  return image;
}

void DrawEmoji(QPainter& p, double side, const char* glyphs) {
  // The font's glyphs are bitmaps: they are asked for at the final pixel size
  // rather than scaled by the painter, which would blur them.
  const double pixels = side * p.transform().m11();
  p.resetTransform();
  QFont font(QStringLiteral("Noto Color Emoji"));
  font.setPixelSize(qRound(pixels * 0.8));
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(QRectF(0, 0, pixels, pixels), Qt::AlignCenter, QString::fromUtf8(glyphs));
}

void DrawGlow(QPainter& p, double side, const QColor& colour) {
  QRadialGradient glow(side / 2, side / 2, side / 2);
  glow.setColorAt(0, colour);
  glow.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QRectF(0, 0, side, side));
}

QPainterPath Bars(std::initializer_list<QRectF> bars) {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  for (const QRectF& bar : bars) path.addRect(bar);
  return path.simplified();
}

void DrawGoldShape(QPainter& p, const QPainterPath& shape, double side) {
  QLinearGradient gold(0, 0, side, side);
  gold.setColorAt(0, QColor(255, 236, 140));
  gold.setColorAt(0.5, QColor(222, 164, 30));
  gold.setColorAt(1, QColor(150, 95, 10));
  p.setPen(QPen(QColor(110, 60, 0), side / 40));
  p.setBrush(gold);
  p.drawPath(shape);
}

// The eight-pointed cross: the short title bar above, the slanted footrest below.
void DrawOrthodoxCross(QPainter& p, double side) {
  DrawGlow(p, side, QColor(255, 225, 120, 170));
  const double u = side / 54;
  QPainterPath cross =
      Bars({QRectF(24 * u, 4 * u, 6 * u, 46 * u), QRectF(19 * u, 11 * u, 16 * u, 4 * u),
            QRectF(11 * u, 19 * u, 32 * u, 6 * u)});
  QPainterPath foot;
  foot.moveTo(16 * u, 36 * u);
  foot.lineTo(38 * u, 29 * u);
  foot.lineTo(38 * u, 33 * u);
  foot.lineTo(16 * u, 40 * u);
  foot.closeSubpath();
  DrawGoldShape(p, cross.united(foot), side);
}

void DrawLatinCross(QPainter& p, double side) {
  DrawGlow(p, side, QColor(255, 225, 120, 170));
  const double u = side / 54;
  DrawGoldShape(
      p, Bars({QRectF(24 * u, 5 * u, 7 * u, 44 * u), QRectF(12 * u, 16 * u, 31 * u, 7 * u)}), side);
}

// A red Easter egg with golden bands.
void DrawEasterEgg(QPainter& p, double side) {
  const double u = side / 54;
  const QRectF egg(12 * u, 4 * u, 30 * u, 44 * u);
  QRadialGradient red(egg.center().x() - 5 * u, egg.top() + 14 * u, 30 * u);
  red.setColorAt(0, QColor(255, 120, 100));
  red.setColorAt(0.6, QColor(205, 20, 20));
  red.setColorAt(1, QColor(120, 0, 0));
  p.setPen(QPen(QColor(90, 0, 0), u));
  p.setBrush(red);
  p.drawEllipse(egg);
  p.save();
  QPainterPath clip;
  clip.addEllipse(egg);
  p.setClipPath(clip);
  p.setPen(QPen(QColor(255, 210, 70), 2.5 * u));
  for (double y : {18.0, 34.0}) p.drawLine(QPointF(egg.left(), y * u), QPointF(egg.right(), y * u));
  p.setPen(QPen(QColor(255, 210, 70), 1.5 * u));
  for (int i = 0; i < 5; ++i) {
    const double x = egg.left() + (3 + 6 * i) * u;
    p.drawLine(QPointF(x, 22 * u), QPointF(x + 3 * u, 26 * u));
    p.drawLine(QPointF(x + 3 * u, 26 * u), QPointF(x + 6 * u, 22 * u));
  }
  p.restore();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 120));
  p.drawEllipse(QRectF(egg.left() + 6 * u, egg.top() + 6 * u, 7 * u, 11 * u));
}

// The empty tear-off sheet: a red binding with two rings over cream paper.
QImage DrawSheet(double k) {
  QImage image = Blank(QSize(qRound(SheetSize.width() * k), qRound(SheetSize.height() * k)));
  QPainter p(&image);
  Smooth(p);
  p.scale(k, k);
  const QRectF paper(1, 6, 57, 92);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawRoundedRect(paper.translated(1.5, 1.5), 4, 4);
  QLinearGradient cream(paper.topLeft(), paper.bottomLeft());
  cream.setColorAt(0, QColor(255, 255, 250));
  cream.setColorAt(1, QColor(240, 234, 214));
  p.setPen(QPen(QColor(150, 140, 120), 0.8));
  p.setBrush(cream);
  p.drawRoundedRect(paper, 4, 4);
  // Ruled lines of the sheets below, showing at the bottom edge.
  p.setPen(QPen(QColor(200, 190, 170), 0.6));
  p.drawLine(QPointF(4, 95), QPointF(55, 95));
  DrawPlate(p, QRectF(1, 6, 57, 14), QColor(190, 25, 30), 3, 0.8);
  for (double x : {16.0, 43.0}) {
    p.setPen(QPen(QColor(70, 70, 80), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(x - 3.5, 1, 7, 10), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 10, 10));
    p.drawEllipse(QPointF(x, 9), 1.8, 1.8);
  }
  return image;
}

const char* HolidayGlyphs(std::string_view picture) {
  for (const Emoji& emoji : HolidayEmoji)
    if (picture == emoji.picture) return emoji.glyphs;
  return nullptr;
}

Drawer HolidayDrawer(std::string_view picture) {
  if (picture == "R_PRAKRES") return DrawOrthodoxCross;
  if (picture == "R_KATKRES") return DrawLatinCross;
  if (picture == "R_PASHA00") return DrawEasterEgg;
  const char* glyphs = HolidayGlyphs(picture);
  if (!glyphs) return {};
  return [glyphs](QPainter& p, double side) { DrawEmoji(p, side, glyphs); };
}

void AddBothSizes(PictureList& list, const QString& name, int side, const Drawer& draw) {
  AddPng(list, name, [=] { return DrawSquare(side, 1, draw); });
  AddPng(list, name + "B", [=] { return DrawSquare(side, 2, draw); });
}

}  // namespace

void AddCalendarPictures(PictureList& list) {
  AddPng(list, QStringLiteral("R_BASE"), [] { return DrawSheet(1); });
  AddPng(list, QStringLiteral("R_BASEB"), [] { return DrawSheet(2); });
  for (int sign = 0; sign < 12; ++sign) {
    const char* glyphs = SignEmoji[sign];
    AddBothSizes(list, QString::fromStdString(calendar::ZodiacPicture(sign)), SignSide,
                 [glyphs](QPainter& p, double side) { DrawEmoji(p, side, glyphs); });
  }
  for (int animal = 0; animal < 12; ++animal) {
    const char* glyphs = AnimalEmoji[animal];
    AddBothSizes(list, QString::fromUtf8(calendar::AnimalPicture(animal)), PictureSide,
                 [glyphs](QPainter& p, double side) { DrawEmoji(p, side, glyphs); });
  }
  std::set<std::string_view> drawn;
  for (const calendar::HolidayRecord& holiday : calendar::HolidayTable()) {
    if (!drawn.insert(holiday.Picture).second) continue;
    const Drawer draw = HolidayDrawer(holiday.Picture);
    // A holiday the generator cannot draw would leave a hole in the menu.
    if (!draw) qFatal("vantor-packs: no calendar picture for %s", holiday.Picture.data());
    AddBothSizes(list, QString::fromUtf8(holiday.Picture), PictureSide, draw);
  }
}

}  // namespace vantor::art
