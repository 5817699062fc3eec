#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "CalendarDate.h"
#include "TextCatalogue.h"

namespace vantor::calendar {

inline const QString CalendarPackFile = QStringLiteral("QelCalendar01.dll");

// One picture of the menu's calendar with its hint.
struct DayPicture {
  QImage Image;
  QString Hint;
};

struct CalendarLettering {
  QString FontName = QStringLiteral("Comic Sans MS");
  int DaySize = 0;    // points; 0 = 12
  int MonthSize = 0;  // points; 0 = 8
};

// The calendar's pictures for the date, each 60 x 100 base pixels drawn at
// the window factor `scale` (the pack's larger pictures above 1): the date
// sheet with the zodiac sign first, then the year's animal, then one per
// holiday. Empty when the calendar pack is missing. The pack is closed again
// before it returns.
std::vector<DayPicture> BuildCalendar(const CalendarLettering& lettering, LangIndex language,
                                      const CalendarDate& date, double scale);

}  // namespace vantor::calendar
