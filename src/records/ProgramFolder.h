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

// The folder the program keeps its files in: $VANTOR_HOME when it is set,
// otherwise the folder of the executable.
QString ProgramFolder();
// `name` inside the program's folder.
QString ProgramFile(const QString& name);
// `name` in the folder above the program's, where files shared with other
// games of the same maker live.
QString SharedFile(const QString& name);
// The address under `key` (e.g. "Downloads/Server") in the configuration file;
// empty when it is not configured.
QUrl ConfiguredAddress(const QString& key);

}  // namespace vantor
