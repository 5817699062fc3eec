#pragma once

#include <QString>

namespace vantor {

inline constexpr char SettingsFileName[] = "Vantor.ini";
inline constexpr char ComputerClubFileName[] = "Vantor.clb";  // games against the computer
inline constexpr char LanClubFileName[] = "Vantor.net";       // LAN games
inline constexpr char HistoryFolderName[] = "History";

// The folder the program keeps its files in: $VANTOR_HOME when it is set,
// otherwise the folder of the executable.
QString ProgramFolder();
// `name` inside the program's folder.
QString ProgramFile(const QString& name);

}  // namespace vantor
