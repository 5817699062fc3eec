#pragma once

#include "PictureList.h"

namespace vantor::art {

// The calendar pack: the empty sheet "R_BASE" (60 x 100), the zodiac signs
// "R_01".."R_12" (26 x 26), the twelve animals of the eastern years and a
// picture for every holiday of the table (54 x 54); each also twice that
// size under the name + "B" for the larger windows.
void AddCalendarPictures(PictureList& list);

}  // namespace vantor::art
