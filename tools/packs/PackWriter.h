#pragma once

#include <QString>

#include "PictureList.h"

namespace vantor::art {

// Writes every picture of the list into folder/pack/ and a resource list
// folder/pack.qrc naming each picture by its own name under prefix.
// Returns false (and says why on standard error) when a file cannot be written.
bool WritePack(const PictureList& list, const QString& folder, const QString& pack,
               const QString& prefix);

}  // namespace vantor::art
