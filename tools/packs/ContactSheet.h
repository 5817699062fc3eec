#pragma once

#include <QString>

namespace vantor::art {

// One picture showing every deck (four aces, a court and a number card of
// each), every back set and every background, read back from the pack files
// in packFolder, so it shows what the game will load.
bool WriteContactSheet(const QString& file, const QString& packFolder);

}  // namespace vantor::art
