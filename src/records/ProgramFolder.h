#pragma once

#include <QString>
#include <QUrl>

namespace vantor {

inline constexpr char SettingsFileName[] = "Vantor.ini";
inline constexpr char ComputerClubFileName[] = "Vantor.clb";  // games against the computer
inline constexpr char LanClubFileName[] = "Vantor.net";       // LAN games
inline constexpr char HistoryFolderName[] = "History";
// The addresses of the program's servers, kept apart from the player's settings.
inline constexpr char ConfigFileName[] = "vantor.conf";
// An installed game keeps its read-only data in <prefix>/share/vantor, beside <prefix>/bin.
inline constexpr char InstalledDataPath[] = "../share/vantor";
// Inside the player's data folder ($XDG_DATA_HOME/vantor): the folder that stands for the
// program's folder, so that the files meant for its parent stay inside the player's folder too.
inline constexpr char PlayerProgramFolderName[] = "game";

// Where the game reads and writes its files.
struct ProgramPlaces {
  QString Program;    // the program's folder: records, settings, history
  QString Installed;  // the read-only data of an installed game; "" in a build folder
};

// `home` is $VANTOR_HOME, `dataHome` the player's data folder ($XDG_DATA_HOME). The
// program's folder is `home` when set; else the executable's folder when the player may write
// there and the game is not installed; else the player's own folder under `dataHome`.
ProgramPlaces ChooseProgramPlaces(const QString& home, const QString& executableFolder,
                                  const QString& dataHome);
// The places of this run, from the environment.
ProgramPlaces CurrentProgramPlaces();

// The folder the program keeps its files in.
QString ProgramFolder();
// `name` inside the program's folder.
QString ProgramFile(const QString& name);
// A file the game reads but may also download (a pack): in the program's folder, its parent
// or the installed data; "" when none has it.
QString FindDataFile(const ProgramPlaces& places, const QString& name);
QString FindDataFile(const QString& name);
// The folder of the read-only data shipped with the game (help pages): the installed data,
// or the executable's folder when the game runs from its build.
QString ShippedDataFolder();
// At the first start of an installed game the player's folder is created and fresh club files
// are copied into it from the installed data. Returns false when the folder cannot be made.
bool PrepareProgramFolder(const ProgramPlaces& places);
// `name` in the folder above the program's, where files shared with other
// games of the same maker live.
QString SharedFile(const QString& name);
// The address under `key` (e.g. "Downloads/Server") in the configuration file;
// empty when it is not configured.
QUrl ConfiguredAddress(const QString& key);

}  // namespace vantor
