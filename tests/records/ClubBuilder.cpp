#include "ClubBuilder.h"

#include <QByteArray>
#include <vector>

#include "ProgramFolder.h"

namespace vantor::testing_support {

ClubLines SealedClub(std::initializer_list<ClubProfile> profiles,
                     std::initializer_list<std::pair<std::string, int>> members) {
  ClubLines lines;
  lines.fill(EmptyProfileLine);
  int slot = 0;
  for (const ClubProfile& profile : profiles) lines[slot++] = ProfileLine(profile);
  std::vector<std::pair<std::string, int>> club(members);
  for (int place = static_cast<int>(club.size()) + 1; place <= ClubPlaceCount; ++place) {
    club.emplace_back("Member" + std::to_string(place), 1100 - 100 * place);
  }
  for (int place = 1; place <= ClubPlaceCount; ++place) {
    lines[FirstClubLine + place - 2] = ClubLine(club[place - 1].first, club[place - 1].second);
  }
  lines[15] = std::string{GameMark, '}'} + std::string(26, '#');
  lines[16] = "0#########" + std::string(18, '0');
  Seal(lines);
  return lines;
}

ClubProfile Profile(const QString& name, double rating, int games, int cycleScore,
                    const QString& password) {
  return {name, rating, games, cycleScore, password.leftJustified(PasswordLength, ' ')};
}

QByteArray FileBytes(const ClubLines& lines) {
  QByteArray bytes;
  for (const std::string& line : lines) {
    bytes.append(line.data(), static_cast<qsizetype>(line.size()));
    bytes.append("\r\n");
  }
  return bytes;
}

ClubFolder::ClubFolder(std::initializer_list<ClubProfile> profiles) {
  Write(ComputerClubFileName, FileBytes(SealedClub(profiles)));
  Write(LanClubFileName, FileBytes(SealedClub({})));
}

}  // namespace vantor::testing_support
