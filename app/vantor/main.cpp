#include <QApplication>

#include "ClubFiles.h"
#include "ClubLines.h"
#include "CursorSet.h"
#include "FontFallbacks.h"
#include "GameDriver.h"
#include "MainWindow.h"
#include "NoticeBox.h"
#include "OnlineSteps.h"
#include "PictureNotice.h"
#include "ProgramFolder.h"
#include "Salute.h"
#include "SettingsFile.h"
#include "Sound.h"
#include "TemporaryLeftovers.h"
#include "TextCatalogue.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Vantor");
  // An installed game's first start makes the player's own folder; a failure shows below as
  // missing club files.
  vantor::PrepareProgramFolder(vantor::CurrentProgramPlaces());
  vantor::RemoveTemporaryLeftovers(vantor::ProgramFolder());
  vantor::Settings& settings = vantor::CurrentSettings();
  settings = vantor::ReadSettings(vantor::ProgramFile(vantor::SettingsFileName));
  vantor::SetLanguage(settings.LangIndex);
  vantor::InstallFontSubstitutes(vantor::CurrentLanguage());
  // A missing or altered club file has been reported; the game cannot keep its records.
  if (!vantor::VerifyClubFiles()) return 1;
  vantor::SetSoundOn(settings.Sound);
  vantor::SetMusicOn(settings.Music);
  const vantor::CursorKeeper cursors;
  const vantor::SaluteOnButtons salute;
  // A missing pack is reported in the program's message box.
  vantor::pictures::SetNoticeSink([](const QString& line) { vantor::ShowNotice(line); });
  vantor::MainWindow form;
  form.show();
  // Nothing here waits for the online service: a dead one costs nothing.
  const auto club = vantor::ClubFileFor(false).Read();
  vantor::StartOnline(
      settings, club ? vantor::StartCountMarker(*club) : std::string(), [&settings] {
        const QString failure =
            vantor::WriteSettings(vantor::ProgramFile(vantor::SettingsFileName), settings);
        if (!failure.isEmpty()) vantor::ShowNotice(failure);
      });
  form.StartOnlineClub();
  form.StartRadioAndMusic();
  vantor::PrepareMelody([&form] {
    const vantor::Table& table = form.Driver().GameTable();
    return table.StartScreenUp || table.MenuUp;
  });
  return QApplication::exec();
}
