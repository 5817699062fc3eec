#pragma once

#include <QString>

namespace vantor::radio {

inline constexpr char RadioPackFile[] = "QelRadio02.dll";
inline constexpr char DiskStationListFile[] = "QelRadio.rad";
inline constexpr char ServerStationListFile[] = "QelRadio.ser";
inline constexpr char RadioStateFile[] = "QelRadio.ini";

// `name` in the parent of the program's folder, where downloads are kept and
// where the radio keeps its state and the list fetched from the server.
QString RadioFile(const QString& name);
// The list on disk: in the program's folder, else in its parent; "" when
// neither has one.
QString DiskStationList();

}  // namespace vantor::radio
