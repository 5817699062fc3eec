#pragma once

namespace vantor {

// The choices of the settings that the main window reads when it lays out
// and draws its screens.
struct WindowOptions {
  int SizeIndex = 1;          // 1..5
  bool MenuDesignPack = false;   // menu screen in the graphics-pack design
  bool TableDesignPack = false;  // table screen in the graphics-pack design
  bool NewButtons = false;    // the "Orva" look of every custom button
  int LogoColour = 1;         // 1..7, colour variant of the caption logo
  bool GifAnimation = true;
  bool ShowCardsAtEnd = true;
  bool LanMode = false;       // the club of the network game is shown
  int ClubRanking = 1;        // club list by 1 score, 2 rating
  bool AuxiliaryDesignPack = false;  // dialogs in the purple graphics-pack design
};

}  // namespace vantor
