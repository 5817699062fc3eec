#pragma once

#include "PictureList.h"

namespace vantor::art {

// The radio pack "QelRadio02": the switch, the volume display, the logo frame,
// the unknown station's logo and a logo for every station of the shipped list.
void AddRadioPack(PictureList& list);
// The program's own radio pictures: the menu's shelf and radio set with its
// three states, the country flags of the radio's lists, and the music
// player's buttons.
void AddRadioProgramPictures(PictureList& list);
// "RadioFlag" + country code: the 14 x 12 flags of the radio's country list.
void AddRadioFlags(PictureList& list);
// "MP_Play", "MP_Pause", "MP_Next", "MP_Volume": the music player's buttons.
void AddMusicButtons(PictureList& list);

}  // namespace vantor::art
