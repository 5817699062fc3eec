// vantor-calendar-pack: draws the calendar pack's pictures.
//
//   vantor-calendar-pack --out FOLDER     pictures and FOLDER/QelCalendar01.qrc
//
// A generator of its own, so that a change to the holiday table redraws this
// pack alone and never the card packs.

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

#include "CalendarPackArt.h"
#include "PackWriter.h"

int main(int argc, char** argv) {
  // Drawing text needs a platform plugin; the build has no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  const qsizetype at = args.indexOf("--out");
  if (at < 0 || at + 1 >= args.size()) {
    std::fprintf(stderr, "usage: vantor-calendar-pack --out FOLDER\n");
    return 2;
  }
  vantor::art::PictureList list;
  vantor::art::AddCalendarPictures(list);
  return vantor::art::WritePack(list, args[at + 1], QStringLiteral("QelCalendar01"),
                                QStringLiteral("/"))
             ? 0
             : 1;
}
