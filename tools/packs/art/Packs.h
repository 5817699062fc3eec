#pragma once

#include <QString>
#include <QStringList>

#include "PictureList.h"

namespace vantor::art {

// The name under which the program's own pictures are written.
inline const QString ProgramPack = QStringLiteral("program");

// Every pack the generator writes: the program's own pictures first, then
// the pack files beside the game.
QStringList PackNames();
PictureList PackContents(const QString& pack);

// The faces of one deck: 52 pictures in the small size and 52 big ones ("B"),
// each named by suit, rank and the tag that deck number owns for that rank.
void AddDeck(PictureList& list, int deck);
// Backs of one set: every day (and the three extra backs of the random sets)
// in the small, wide ("B") and narrow ("U") sizes, upright and sideways.
void AddBackSet(PictureList& list, int set, bool narrowOnly = false);

}  // namespace vantor::art
