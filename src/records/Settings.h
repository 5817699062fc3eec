#pragma once

#include <QString>
#include <array>

namespace vantor {

inline constexpr int FontCount = 4;  // "decor", "serif", "fixed", "conew"

// Stands for an online endpoint that has not been configured: the settings
// file needs a non-empty line there, or everything after it is read as unset.
inline constexpr char UnsetEndpoint[] = "#";

// Every user choice, kept for the whole run. Read once from "Vantor.ini" at
// start-up, changed by the options dialog, written back on the way out.
// Every member starts at its default.
struct Settings {
  // General flags.
  int LangIndex = 0;  // 0..9 the languages; 10..20 can be stored but have no texts
  bool Sound = true;
  bool Music = true;
  bool GifAnimation = true;  // animated pictures on the menu screen
  bool FlyingCards = true;
  int ClubRanking = 1;  // 1 by score, 2 by rating
  bool LanMode = false;
  bool OwnCursors = true;
  int GameSpeed = 4;   // 1..6
  int WindowSize = 1;  // 1..5
  bool FirstStartCounted = true;
  bool VoteGiven = true;
  // The shipped list on disk, so that the radio plays without a service.
  bool StationListFromServer = false;
  int LogoColour = 1;  // 1..7
  bool NewButtons = false;
  bool PackWindows = false;  // auxiliary windows in the graphics-pack design
  int WindowDesign = 2;      // 1..3
  bool PackMenuScreen = false;
  bool PackTableScreen = false;
  bool SaluteButtons = false;
  bool SaluteCards = false;

  int DeckNumber = 0;  // 0..47
  int BackSet = 0;     // 0..12
  bool AlwaysOneBack = false;
  bool ShowCardsAtEnd = true;

  std::array<QString, FontCount> FontNames = {"Comic Sans MS", "Comic Sans MS", "FixedSys",
                                              "Courier New"};
  std::array<int, FontCount> FontScales = {100, 100, 100, 100};  // percent

  QString ServerAddress = "127.0.0.1";
  int ServerPort = 25666;

  int BackgroundPattern = 2;  // 0..10
  int BackgroundColour = 0;   // 0..6

  QString PlayerName;

  // The passport and the online endpoints (stored form).
  QString WorldListEndpoint = UnsetEndpoint;
  QString Nickname = "Incognito";  // at most 12 characters
  QString CountryCode = "1-001";
  QString City = "Moscow";  // at most 15 characters
  char Sex = 'M';           // 'M' or 'W'
  QString StatisticsEndpoint = UnsetEndpoint;

  bool GifRecording = false;
  int GifCaptureArea = 1;    // 1 the main window, 2 the whole screen
  int GifFrameDelay = 1000;  // ms

  bool operator==(const Settings&) const = default;
};

// The settings of this run, read directly by every part of the program.
Settings& CurrentSettings();

}  // namespace vantor
