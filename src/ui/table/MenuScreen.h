#pragma once

#include <QHash>
#include <QImage>
#include <QWidget>
#include <array>
#include <optional>

#include "ProfileMenu.h"
#include "Settings.h"
#include "WindowLook.h"

class QMovie;

namespace vantor::calendar {
class MenuCalendar;
}

namespace vantor {

class PictureBox;
class RadioAndMusic;
class RadioIndicator;
class SkinButton;

// The menu screen: title, caption logo and club label, the candles and the
// two animations, the clocks of the large windows, the player profile buttons
// with the club list, and the buttons for the club's windows, the options and
// the end of the program.
class MenuScreen : public QWidget {
  Q_OBJECT

 public:
  MenuScreen(QWidget* parent, Settings& settings, WindowLook& look, RadioAndMusic& radio);

  // Shows the screen afresh, its animation from the start.
  void Enter();
  // Lays the screen out again for the current settings and window size.
  void Layout();
  // Leaves the screen for the table: its animations rest.
  void Leave();
  // One tick of the animation: the flames, and the clocks' colon.
  void Tick();
  void ApplyLanguage();
  void DrawCaptionLogo();
  void DrawClubLabel();
  // Fills the profile buttons, the club header and the club panels from the
  // club file of the mode.
  void ListProfiles();
  // While a club account is logged in (and not in LAN mode) the fifth
  // profile button shows the account; nothing gives the fifth profile back.
  // `recordRead`: its record could be read just now.
  void ShowAccountEntry(const std::optional<AccountEntry>& entry, bool recordRead);
  bool AccountEntryShown() const { return accountEntry_.has_value(); }

 signals:
  // A profile button (1..5) or "New Player" (6).
  void ProfileChosen(int slot);
  void OptionsClicked();
  void QuitClicked();

 private:
  void CreateControls();
  void CreateProfileControls();
  void PlaceMenuButton(QWidget* button, int left, int top, int width, int height);
  void StyleMenuButtons();
  void PlaceSidePanels();
  void PlaceClubPanels();
  void LoadClocks();
  void DrawClocks();
  void TopTenClick();
  void HistoryClick();
  void ModeClick();
  void ApplyAccountEntry();

  Settings& settings_;
  WindowLook& look_;
  const WindowScale& scale_;
  int frame_ = 0;  // ticks since the screen came up, for its animation

  PictureBox* titlePicture_ = nullptr;
  PictureBox* captionLogo_ = nullptr;
  PictureBox* clubLabel_ = nullptr;
  PictureBox* leftCandles_ = nullptr;
  PictureBox* rightCandles_ = nullptr;
  std::array<PictureBox*, 2> menuAnimations_{};
  std::array<QMovie*, 2> menuMovies_{};
  std::array<PictureBox*, 2> clocks_{};
  std::array<SkinButton*, 5> profileButtons_{};
  SkinButton* newPlayerButton_ = nullptr;
  SkinButton* clubHeader_ = nullptr;
  std::array<SkinButton*, ClubPanelCount> clubPanels_{};  // the club's first places
  SkinButton* topTenButton_ = nullptr;
  SkinButton* historyButton_ = nullptr;
  SkinButton* optionsButton_ = nullptr;
  SkinButton* modeButton_ = nullptr;
  SkinButton* quitButton_ = nullptr;
  calendar::MenuCalendar* calendar_ = nullptr;
  RadioIndicator* radioIndicator_ = nullptr;
  int clockFace_ = 1;
  std::optional<AccountEntry> accountEntry_;
  bool accountRecordRead_ = false;
  QHash<QString, QImage> clockPictures_;  // from the graphics pack, while the clocks are up
};

}  // namespace vantor
