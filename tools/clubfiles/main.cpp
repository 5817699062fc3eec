// vantor-clubfiles FOLDER: puts the club files of a fresh installation into
// FOLDER. A file that is already there is left alone: it holds the players'
// records.
#include <QDir>
#include <QFileInfo>
#include <iostream>

#include "ClubLines.h"
#include "FixedColumns.h"
#include "ProgramFolder.h"
#include "RecordFile.h"

namespace {

// Ten invented members, so that a new player has scores to beat.
constexpr std::array<const char*, vantor::ClubPlaceCount> Members = {
    "Anna", "Bob", "Cleo", "Dan", "Eva", "Finn", "Gus", "Hana", "Ivo", "Jan"};

std::vector<std::string> FreshClubFile() {
  using namespace vantor;
  ClubLines lines;
  for (int slot = 0; slot < ProfileSlotCount; ++slot) lines[slot] = EmptyProfileLine;
  for (int place = 1; place <= ClubPlaceCount; ++place) {
    lines[FirstClubLine + place - 2] = ClubLine(Members[place - 1], 2200 - 200 * place);
  }
  lines[15] = std::string{GameMark, '}'} + std::string(26, '#');
  // Language left alone, start count sent, sums to follow.
  lines[16] = "0#########" + std::string(18, '0');
  Seal(lines);
  return {lines.begin(), lines.end()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: vantor-clubfiles FOLDER\n";
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  for (const char* name : {vantor::ComputerClubFileName, vantor::LanClubFileName}) {
    const QString path = folder.filePath(name);
    if (QFileInfo::exists(path)) continue;
    if (!vantor::WriteRecordFile(path, FreshClubFile())) {
      std::cerr << "vantor-clubfiles: cannot write " << path.toStdString() << "\n";
      return 1;
    }
  }
  return 0;
}
