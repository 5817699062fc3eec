#include "ProfileCaptions.h"

#include "ClubLines.h"
#include "FixedColumns.h"
#include "GameEnd.h"
#include "RecordFile.h"

namespace vantor {
namespace {

constexpr int ShortestName = 4;

std::string RatingColumn(std::string_view profileLine) {
  if (IsEmptyProfileLine(profileLine)) return "######";
  double rating = 0.0;
  ParseDecimal(Columns(profileLine, 21, 30), rating);
  return RatingText(rating);
}

std::string CycleGames(std::string_view games) {
  if (games == "#######") return "###";
  int count = 0;
  ParseInteger(games, count);
  return RightAligned(std::to_string(count % CycleLength), 3);
}

}  // namespace

QString ProfileButtonText(std::string_view line, int ranking) {
  const std::string_view name = Columns(line, 1, 20);
  const std::string_view games = Columns(line, 31, 37);
  const std::string caption =
      ranking == 1 ? std::string(name) + "    " + CycleGames(games) + "    " +
                         std::string(Columns(line, 39, 44))
                   : std::string(name) + "  " + std::string(games) + "  " + RatingColumn(line);
  return FromRecordBytes(caption);
}

QString ClubPanelText(std::string_view clubLine) {
  return FromRecordBytes(std::string(Columns(clubLine, 1, 20)) + "  " +
                         std::string(Columns(clubLine, 21, 26)));
}

QString FitCaption(const QString& caption, int limit,
                   const std::function<int(const QString&)>& width) {
  const qsizetype nameLength = std::min<qsizetype>(caption.size(), NameWidth);
  const QString rest = caption.mid(nameLength);
  QString name = caption.left(nameLength);
  bool cutText = false;
  while (width(name + rest) >= limit && name.size() > ShortestName) {
    const QChar removed = name.back();
    cutText = cutText || (removed != ' ' && removed != '#');
    name.chop(1);
  }
  if (cutText) name = name.left(name.size() - 3) + "...";
  return name + rest;
}

}  // namespace vantor
