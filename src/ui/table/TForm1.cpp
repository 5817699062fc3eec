#include "TForm1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>

#include "Bidding.h"
#include "CardFlight.h"
#include "ClubListHeader.h"
#include "GameEnd.h"
#include "GameSounds.h"
#include "HandFlow.h"
#include "LanClient.h"
#include "LanServer.h"
#include "LanguageTables.h"
#include "PictureBox.h"
#include "ProgramFolder.h"
#include "ProgramPictures.h"
#include "SettingsFile.h"
#include "Sound.h"
#include "TFormCount.h"
#include "TFormLink.h"
#include "TFormTorg.h"
#include "TQelCardsButton.h"
#include "TableBackground.h"
#include "TableFlight.h"
#include "TableSounds.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

QString ActionCaptionText(ActionCaption caption) {
  switch (caption) {
    case ActionCaption::ToBegin: return UiText(texts::ToBegin);
    case ActionCaption::Ok: return UiText(texts::Ok);
    case ActionCaption::NextGame: return UiText(texts::NextGame);
  }
  return {};
}

}  // namespace

TForm1::TForm1() : settings_(CurrentSettings()) {
  setObjectName("TForm1");
  setAttribute(Qt::WA_OpaquePaintEvent);
  table_.ShowCardsAtEnd = settings_.ShowCardsAtEnd;
  SetButtonPictureSource(&pictures::ProgramPicture);

  image1_ = new PictureBox(this, &background_);
  image1_->setObjectName("Image1");
  connect(image1_, &PictureBox::MouseUp, this, [this](QMouseEvent*) { LeaveStartScreen(); });
  CreateMenuControls();
  CreateTableControls();
  CreateChatControls();
  CreatePopupMenu();
  CreateFlight();
  formTorg_ = new TFormTorg(this);
  connect(formTorg_, &TFormTorg::BidChosen, this, &TForm1::HumanBidChosen);

  timer1_.setInterval(20);
  connect(&timer1_, &QTimer::timeout, this, &TForm1::Timer1Timer);

  SetWindowSize(settings_.WindowSize);
  ApplyLanguage();
  timer1_.start();
}

TForm1::~TForm1() = default;

void TForm1::SetWindowSize(int sizeIndex) {
  settings_.WindowSize = sizeIndex;
  const QScreen* display = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  const QSize maximised =
      display != nullptr ? display->availableGeometry().size() : QSize(BaseWidth, BaseHeight);
  const QSize client = ClientSizeOf(sizeIndex, maximised);
  scale_ = ScaleOf(sizeIndex, maximised);
  LoadCards();
  setFixedSize(client);
  if (display != nullptr) {
    const QRect area = display->availableGeometry();
    move(area.left() + WindowScale::Round((area.width() - client.width()) / 2.0),
         area.top() + WindowScale::Round((area.height() - client.height()) / 2.0));
  }
  LoadBackground(settings_.PackMenuScreen);
  startShownKey_ = -1;
  if (table_.StartScreenUp) {
    DrawStartScreen();
  } else if (table_.MenuUp) {
    LayoutMenuScreen();
  }
  update();
}

void TForm1::LoadBackground(bool graphicsDesign) {
  pictures::BackgroundChoice choice{settings_.BackgroundPattern, settings_.BackgroundColour,
                                    settings_.PackMenuScreen, settings_.PackTableScreen};
  pictures::Background cloth;
  pictures::LoadBackground(graphicsDesign, choice, !scale_.BigPictures(), size(), cloth);
  // A missing pack has reset the choice; the settings keep what is shown.
  settings_.BackgroundPattern = choice.Pattern;
  settings_.BackgroundColour = choice.Colour;
  settings_.PackMenuScreen = choice.MenuDesign;
  settings_.PackTableScreen = choice.TableDesign;
  backgroundDesign_ = graphicsDesign && (choice.MenuDesign || choice.TableDesign);
  background_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
  background_.fill(cloth.Colour);
  if (!cloth.Picture.isNull()) {
    QPainter painter(&background_);
    painter.drawImage(0, 0, cloth.Picture);
  }
  update();
}

void TForm1::LoadCards() {
  cards_.SetDeck(settings_.DeckNumber);
  cards_.SetBackSet(settings_.BackSet);
  cards_.SetWindowFactor(scale_.S);
  cards_.LoadDeck();
  cards_.LoadBacks();
  // A missing pack falls back to the built-in pictures; the settings keep what is shown.
  settings_.DeckNumber = cards_.Deck();
  settings_.BackSet = cards_.BackSet();
  cardSize_ = QSize(cards_.Size().Width, cards_.Size().Height);
}

void TForm1::ChooseDealBack() {
  cards_.ChooseBack(settings_.AlwaysOneBack ? pictures::BackChange::AlwaysOne
                                            : pictures::BackChange::ByWeekday);
}

void TForm1::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), background_, event->rect());
}

void TForm1::CreatePopupMenu() {
  popupMenu1_ = new QMenu(this);
  popupMenu1_->setObjectName("PopupMenu1");
  auto add = [this](const char* name, void (TForm1::*handler)()) {
    QAction* action = popupMenu1_->addAction(QString());
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  genCount_ = add("GenCount", &TForm1::GenCountClick);
  quit_ = add("Quit", &TForm1::QuitClick);
  changeName_ = add("ChangeName", &TForm1::ShowComesLater);
  popupMenu1_->addSeparator();
  mSpeed_ = add("MSpeed", &TForm1::MSpeedClick);
  // "Convention" has no action in this game.
  mConv_ = popupMenu1_->addAction(QString());
  mConv_->setObjectName("MConv");
  mRadio_ = add("MRadio", &TForm1::ShowComesLater);
  mChat_ = add("MChat", &TForm1::ShowComesLater);
  popupMenu1_->addSeparator();
  help_ = add("Help", &TForm1::ShowComesLater);
  book_ = add("Book", &TForm1::ShowComesLater);
  about_ = add("About", &TForm1::ShowComesLater);
  for (QAction* action : {quit_, genCount_, changeName_, mConv_, mRadio_, mChat_})
    action->setEnabled(false);
}

void TForm1::ApplyLanguage() {
  setWindowTitle(QString::fromUtf8(TitleText(CurrentLanguage())));
  button6_->setText(UiText(texts::NewPlayer));
  button9_->setText(UiText(texts::TopTen));
  button10_->setText(UiText(texts::Options));
  button11_->setText(UiText(texts::Exit));
  bMode_->setText(UiText(texts::Mode));
  bHistory_->setText(UiText(texts::History));
  panel4_->setText(UiText(Text(ClubListHeader, settings_.ClubRanking)));
  genCount_->setText(UiText(texts::GeneralScore));
  quit_->setText(UiText(texts::ExitToMenu));
  changeName_->setText(UiText(texts::ToChangeAName));
  mSpeed_->setText(UiText(texts::Speed));
  mConv_->setText(UiText(texts::Convention));
  help_->setText(UiText(texts::Help));
  book_->setText(UiText(texts::Comment));
  about_->setText(UiText(texts::About));
  mRadio_->setText(UiText(texts::Radio));
  mChat_->setText(UiText(texts::Chat));
  button8_->setText(UiText(texts::ExitToMenu));
  if (!table_.StartScreenUp) {
    DrawCaptionLogo();
    DrawClubLabel();
  }
}

void TForm1::Timer1Timer() {
  ++frame_;
  if (table_.StartScreenUp) DrawStartScreen();
  if (table_.MenuUp) AnimateMenu();
  TableTick(table_, GameEffects());
  ApplyControls();
}

// Button7, Button8 and Timer1 show what the hand flow has decided.
void TForm1::ApplyControls() {
  const TableControls& controls = table_.Controls;
  button7_->setVisible(controls.Visible);
  button8_->setVisible(controls.Visible);
  button7_->setText(ActionCaptionText(controls.Action));
  button7_->setEnabled(controls.ActionEnabled);
  button8_->setEnabled(controls.ExitEnabled);
  if (timer1_.interval() != controls.TimerInterval) timer1_.setInterval(controls.TimerInterval);
  if (controls.TimerEnabled && !timer1_.isActive()) timer1_.start();
  if (!controls.TimerEnabled && timer1_.isActive()) timer1_.stop();
  ApplyChatControls();
}

void TForm1::LeaveStartScreen() {
  if (!table_.StartScreenUp) return;
  table_.StartScreenUp = false;
  mRadio_->setEnabled(true);
  mChat_->setEnabled(true);
  image1_->hide();
  frame_ = 0;
  table_.MenuUp = true;
  LayoutMenuScreen();
}

void TForm1::ActionButtonClick() {
  ActionButton(table_, GameEffects());
  ApplyControls();
}

void TForm1::ExitButtonClick() {
  ExitToMenuButton(table_, GameEffects());
  ApplyControls();
}

void TForm1::HumanBidChosen(int bid) {
  if (table_.State.Phase != Phase::PersonBids) return;
  HumanBid(table_, GameEffects(), bid);
  CloseBidDialog();
  ApplyControls();
}

void TForm1::CloseBidDialog() {
  formTorg_->SetDialogMayClose(true);
  formTorg_->close();
}

void TForm1::ShowBidDialog() {
  formTorg_->Prepare(table_.State.Bids[2], false);
  formTorg_->show();
  formTorg_->raise();
  formTorg_->activateWindow();
}

bool TForm1::ConfirmLeaving(const QString& question) {
  PlayTableSound("WOpenFo", false);
  QMessageBox box(QMessageBox::Question, windowTitle(), question,
                  QMessageBox::Yes | QMessageBox::No, this);
  box.button(QMessageBox::Yes)->setText(UiText(texts::Yes));
  box.button(QMessageBox::No)->setText(UiText(texts::No));
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void TForm1::QuitClick() {
  if (!table_.State.GameRunning) {
    PlayTableSound("WOpenFo", false);
    return;
  }
  const QString question = UiText(texts::YouWantToLeaveInTheMainMenu) + "\n" +
                           UiText(texts::AllDatasForWantOfItWillBeLost);
  if (!ConfirmLeaving(question)) return;
  // Ticks went on while the question was open; the game may have ended meanwhile.
  if (!table_.State.GameRunning) return;
  LeaveGame(table_, GameEffects());
  ApplyControls();
}

void TForm1::GenCountClick() {
  if (!table_.State.GameRunning) return;
  PlayTableSound("WOpenFo", false);
  ShowGameInfo();
}

void TForm1::ShowComesLater() {
  ShowNotice(UiText(texts::ThisWindowComesInALaterVersion), {}, {}, this);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  if (table_.StartScreenUp) {
    LeaveStartScreen();
    return;
  }
  const bool press = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                     event->key() == Qt::Key_Space;
  if (press && table_.State.GameRunning) {
    if (button7_->isVisible() && button7_->isEnabled()) {
      button7_->click();
    } else if (button8_->isVisible() && button8_->isEnabled()) {
      button8_->click();
    }
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (table_.State.GameRunning) {
    const QString question =
        UiText(texts::YouWantToLeaveFromGame) + " " + UiText(texts::AllDatasForWantOfItWillBeLost);
    if (!ConfirmLeaving(question)) {
      event->ignore();
      return;
    }
    if (table_.State.GameRunning) {
      AbandonProfile();
      table_.State.GameRunning = false;
    }
  }
  timer1_.stop();
  CloseBidDialog();
  CloseLanGame();
  const QString failure = WriteSettings(ProgramFile(SettingsFileName), settings_);
  if (!failure.isEmpty()) QMessageBox::critical(this, windowTitle(), failure);
  CloseAudio();
  event->accept();
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) { popupMenu1_->popup(event->globalPos()); }

void TForm1::ShowGameInfo() {
  const TCount count = FillGameInfo(table_.State, table_.Seating, table_.Player.Rating);
  TFormCount form(this, QString::fromStdString(table_.Player.Name), count, scale_.S);
  form.exec();
}

std::uint32_t TForm1::ShuffleSeed() {
  return shuffleSeeds_ ? shuffleSeeds_() : TableEffects::ShuffleSeed();
}

void TForm1::PlaySound(GameSound sound, bool wait) { PlayTableSound(GameSoundName(sound), wait); }

void TForm1::PlaySound(std::string_view name, bool wait) { PlayTableSound(name, wait); }

void TForm1::ReturnedToMenu() {
  if (formTorg_->isVisible()) CloseBidDialog();
  HideTable();
  frame_ = 0;
  genCount_->setEnabled(false);
  quit_->setEnabled(false);
  changeName_->setEnabled(false);
  mConv_->setEnabled(false);
  LayoutMenuScreen();
  if (MusicOn()) PlayMelody(true);
}

}  // namespace vantor
