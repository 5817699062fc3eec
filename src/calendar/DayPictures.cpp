#include "DayPictures.h"

#include <QFont>
#include <QPainter>

#include "CalendarDay.h"
#include "ResourcePack.h"

namespace vantor::calendar {
namespace {

using pictures::ResourcePack;

constexpr QSize SheetSize(60, 100);
constexpr QRectF SignPlace(17, 65, 26, 26);
constexpr QRectF PicturePlace(3, 27, 54, 54);

class SheetPainter {
 public:
  SheetPainter(const ResourcePack& pack, double scale) : pack_(pack), scale_(scale) {}

  QImage Picture(const std::string& name) const {
    return pack_.Picture(QString::fromStdString(name) + (scale_ > 1 ? "B" : ""));
  }

  // A painter on a picture of the sheet that draws in base pixels.
  void Prepare(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale_, scale_);
  }

  QImage Sheet() const {
    QImage image(qRound(SheetSize.width() * scale_), qRound(SheetSize.height() * scale_),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Prepare(painter);
    painter.drawImage(QRectF(QPointF(0, 0), SheetSize), Picture("R_BASE"));
    return image;
  }

  QImage WithPicture(const std::string& name) const {
    QImage image = Sheet();
    QPainter painter(&image);
    Prepare(painter);
    painter.drawImage(PicturePlace, Picture(name));
    return image;
  }

 private:
  const ResourcePack& pack_;
  double scale_;
};

void Letter(QPainter& painter, const QString& text, QFont font, int pointSize, double top,
            const QColor& colour) {
  font.setPointSize(pointSize);
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(QRectF(0, top, SheetSize.width(), SheetSize.height() - top),
                   Qt::AlignHCenter | Qt::AlignTop, text);
}

QImage DateSheet(const SheetPainter& sheets, const CalendarDay& day,
                 const CalendarLettering& lettering) {
  QImage image = sheets.Sheet();
  QPainter painter(&image);
  sheets.Prepare(painter);
  const QFont font(lettering.FontName);
  Letter(painter, QString::number(day.DayNumber), font,
         lettering.DaySize > 0 ? lettering.DaySize : 12, 22, day.Sunday ? Qt::red : Qt::black);
  Letter(painter, QString::fromStdString(day.MonthName), font,
         MonthNamePointSize(day.MonthName, lettering.MonthSize > 0 ? lettering.MonthSize : 8), 42,
         Qt::black);
  painter.drawImage(SignPlace, sheets.Picture(day.Zodiac.Picture));
  painter.end();
  return image;
}

}  // namespace

std::vector<DayPicture> BuildCalendar(const CalendarLettering& lettering, LangIndex language,
                                      const CalendarDate& date, double scale) {
  const auto pack = ResourcePack::Open(CalendarPackFile);
  if (!pack) return {};
  const SheetPainter sheets(*pack, scale);
  const CalendarDay day = CalendarFor(date, language);
  std::vector<DayPicture> pictures;
  pictures.push_back({DateSheet(sheets, day, lettering), QString::fromStdString(day.Zodiac.Hint)});
  pictures.push_back({sheets.WithPicture(day.Year.Picture), QString::fromStdString(day.Year.Hint)});
  for (const CalendarPicture& holiday : day.Holidays)
    pictures.push_back({sheets.WithPicture(holiday.Picture), QString::fromStdString(holiday.Hint)});
  return pictures;
}

}  // namespace vantor::calendar
