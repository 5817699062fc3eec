// The menu screen's player profiles: the club list on the profile buttons,
// the login window behind them, and the club and history windows.
#include "ClubFiles.h"
#include "HandFlow.h"
#include "HistoryWindow.h"
#include "LanServer.h"
#include "MainWindow.h"
#include "ProgramFolder.h"
#include "SkinButton.h"
#include "TableSounds.h"
#include "TopTenWindow.h"

namespace vantor {

void MainWindow::CreateProfileControls() {
  for (int slot = 1; slot <= ProfileSlotCount; ++slot) {
    connect(profileButtons_[slot - 1], &QPushButton::clicked, this,
            [this, slot] { ProfileButtonClick(slot); });
  }
  connect(newPlayerButton_, &QPushButton::clicked, this,
          [this] { ProfileButtonClick(NewPlayerSlot); });
  for (int place = 1; place <= ClubPanelCount; ++place) {
    auto* panel = new SkinButton(this);
    panel->setObjectName(QString("ClubPanel%1").arg(place));
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    panel->hide();
    clubPanels_[place - 1] = panel;
  }
  connect(topTenButton_, &QPushButton::clicked, this, &MainWindow::TopTenClick);
  connect(historyButton_, &QPushButton::clicked, this, &MainWindow::HistoryClick);
  connect(modeButton_, &QPushButton::clicked, this, &MainWindow::ModeClick);
}

// The panels stay hidden on this menu: the title picture stands where they are.
void MainWindow::PlaceClubPanels() {
  const int h = scale_.ScaleSize(30);
  for (int place = 1; place <= ClubPanelCount; ++place) {
    SkinButton* panel = clubPanels_[place - 1];
    panel->setGeometry(WindowScale::Round(230 * scale_.Sx),
                       WindowScale::Round(90 * scale_.Sy) + (place - 1) * h,
                       WindowScale::Round(300 * scale_.Sx), h);
    panel->SetScheme(clubHeader_->Scheme());
    panel->SetFontColor(clubHeader_->FontColor());
    panel->SetNewLook(settings_.NewButtons);
    panel->setFont(clubHeader_->font());
  }
}

void MainWindow::ListProfiles() {
  const ProfileMenuTexts menu =
      vantor::ListProfiles(ClubFileFor(settings_.LanMode), settings_.ClubRanking);
  clubHeader_->setText(menu.Header);
  for (int slot = 1; slot <= ProfileSlotCount; ++slot)
    profileButtons_[slot - 1]->setText(menu.Buttons[slot - 1]);
  PlaceClubPanels();
  for (int place = 1; place <= ClubPanelCount; ++place)
    clubPanels_[place - 1]->setText(menu.Panels[place - 1]);
}

void MainWindow::ProfileButtonClick(int slot) {
  if (!table_.MenuUp || table_.State.GameRunning) return;
  CloseLanGame();
  const LanOpener openLan = [this](const LanEntry& entry) { return OpenLanGame(entry); };
  if (session_.Login(slot, settings_.LanMode, openLan, this)) StartGame();
}

void MainWindow::StartGame() {
  table_.MenuUp = false;
  if (lanServer_) {
    // The wait window's Ok: the first deal goes out now.
    lanServer_->Session().StartGame();
  } else if (!lanClient_) {
    // A client's table opened with its seat; a game against the computer starts afresh.
    table_.Seating = TableSeating{};
    localChat_ = ChatStrip{};
    NewHand(table_, *this, false);
  }
  if (!table_.State.GameRunning) {
    // The LAN game broke off before it began.
    table_.MenuUp = true;
    return;
  }
  generalScoreAction_->setEnabled(true);
  exitToMenuAction_->setEnabled(true);
  conventionAction_->setEnabled(true);
  if (gameStartHook_) gameStartHook_(table_);
  ApplyControls();
}

void MainWindow::TopTenClick() {
  TopTenWindow form(ClubFileFor(settings_.LanMode), settings_.LanMode, this);
  form.exec();
}

void MainWindow::HistoryClick() {
  HistoryWindow form(ProgramFolder(), this);
  form.exec();
}

void MainWindow::ModeClick() {
  PlayTableSound("WOpenFo", false);
  settings_.ClubRanking = settings_.ClubRanking == 1 ? 2 : 1;
  ListProfiles();
}

}  // namespace vantor
