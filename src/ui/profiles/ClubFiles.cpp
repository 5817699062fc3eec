#include "ClubFiles.h"

#include <map>

#include "ProgramFolder.h"
#include "RecordNotice.h"
#include "Settings.h"
#include "TextCatalogue.h"

namespace vantor {

ClubFile& ClubFileFor(bool lanMode) {
  // Keyed by path: the tests move the program's folder between cases.
  static std::map<QString, ClubFile> files;
  const QString path = ProgramFile(lanMode ? LanClubFileName : ComputerClubFileName);
  return files.try_emplace(path, path).first->second;
}

bool VerifyClubFiles() {
  for (const bool lanMode : {false, true}) {
    const ClubCheck check = ClubFileFor(lanMode).VerifyClubFile();
    ShowRecordNotice(check.Message);
    if (!check.Usable) return false;
    if (!lanMode && check.StartInRussian) {
      CurrentSettings().LangIndex = static_cast<int>(LangIndex::Russian);
      SetLanguage(CurrentSettings().LangIndex);
    }
  }
  return true;
}

}  // namespace vantor
