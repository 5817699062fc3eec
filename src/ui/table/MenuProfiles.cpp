// The menu screen's player profiles: the club list on the profile buttons,
// the login window behind them, and the club and history windows.
#include "ClubFiles.h"
#include "HandFlow.h"
#include "LanServer.h"
#include "ProgramFolder.h"
#include "TFHistory.h"
#include "TForm1.h"
#include "TFormTopTen.h"
#include "TQelCardsButton.h"
#include "TableSounds.h"

namespace vantor {

void TForm1::CreateProfileControls() {
  for (int slot = 1; slot <= ProfileSlotCount; ++slot) {
    connect(profileButtons_[slot - 1], &QPushButton::clicked, this,
            [this, slot] { ProfileButtonClick(slot); });
  }
  connect(button6_, &QPushButton::clicked, this, [this] { ProfileButtonClick(NewPlayerSlot); });
  for (int place = 1; place <= ClubPanelCount; ++place) {
    auto* panel = new TQelCardsButton(this);
    panel->setObjectName(QString("Panel%1").arg(place));
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    panel->hide();
    clubPanels_[place - 1] = panel;
  }
  connect(button9_, &QPushButton::clicked, this, &TForm1::TopTenClick);
  connect(bHistory_, &QPushButton::clicked, this, &TForm1::HistoryClick);
  connect(bMode_, &QPushButton::clicked, this, &TForm1::ModeClick);
}

// The panels stay hidden on this menu: the title picture stands where they are.
void TForm1::PlaceClubPanels() {
  const int h = scale_.ScaleSize(30);
  for (int place = 1; place <= ClubPanelCount; ++place) {
    TQelCardsButton* panel = clubPanels_[place - 1];
    panel->setGeometry(WindowScale::Round(230 * scale_.Sx),
                       WindowScale::Round(90 * scale_.Sy) + (place - 1) * h,
                       WindowScale::Round(300 * scale_.Sx), h);
    panel->SetColorSB(panel4_->ColorSB());
    panel->SetFontColor(panel4_->FontColor());
    panel->SetOrva(settings_.NewButtons);
    panel->setFont(panel4_->font());
  }
}

void TForm1::ListProfiles() {
  const ProfileMenuTexts menu =
      vantor::ListProfiles(ClubFileFor(settings_.LanMode), settings_.ClubRanking);
  panel4_->setText(menu.Header);
  for (int slot = 1; slot <= ProfileSlotCount; ++slot)
    profileButtons_[slot - 1]->setText(menu.Buttons[slot - 1]);
  PlaceClubPanels();
  for (int place = 1; place <= ClubPanelCount; ++place)
    clubPanels_[place - 1]->setText(menu.Panels[place - 1]);
}

void TForm1::ProfileButtonClick(int slot) {
  if (!table_.MenuUp || table_.State.GameRunning) return;
  CloseLanGame();
  const LanOpener openLan = [this](const LanEntry& entry) { return OpenLanGame(entry); };
  if (session_.Login(slot, settings_.LanMode, openLan, this)) StartGame();
}

void TForm1::StartGame() {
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
  genCount_->setEnabled(true);
  quit_->setEnabled(true);
  mConv_->setEnabled(true);
  if (gameStartHook_) gameStartHook_(table_);
  ApplyControls();
}

void TForm1::TopTenClick() {
  TFormTopTen form(ClubFileFor(settings_.LanMode), settings_.LanMode, this);
  form.exec();
}

void TForm1::HistoryClick() {
  TFHistory form(ProgramFolder(), this);
  form.exec();
}

void TForm1::ModeClick() {
  PlayTableSound("WOpenFo", false);
  settings_.ClubRanking = settings_.ClubRanking == 1 ? 2 : 1;
  ListProfiles();
}

}  // namespace vantor
