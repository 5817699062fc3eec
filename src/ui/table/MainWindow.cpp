#include "MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>

#include "BidDialog.h"
#include "Bidding.h"
#include "CardFlight.h"
#include "ClubListHeader.h"
#include "GameEnd.h"
#include "GameInfoDialog.h"
#include "GameSounds.h"
#include "HandFlow.h"
#include "LanClient.h"
#include "LanServer.h"
#include "LanguageTables.h"
#include "NoticeBox.h"
#include "PictureBox.h"
#include "ProgramFolder.h"
#include "ProgramPictures.h"
#include "SettingsFile.h"
#include "SkinButton.h"
#include "Sound.h"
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

MainWindow::MainWindow() : settings_(CurrentSettings()) {
  setObjectName("MainWindow");
  setAttribute(Qt::WA_OpaquePaintEvent);
  table_.ShowCardsAtEnd = settings_.ShowCardsAtEnd;
  SetButtonPictureSource(&pictures::ProgramPicture);

  startPicture_ = new PictureBox(this, &background_);
  startPicture_->setObjectName("StartPicture");
  connect(startPicture_, &PictureBox::MouseUp, this, [this](QMouseEvent*) { LeaveStartScreen(); });
  CreateMenuControls();
  CreateTableControls();
  CreateChatControls();
  CreatePopupMenu();
  CreateFlight();
  bidDialog_ = new BidDialog(this);
  connect(bidDialog_, &BidDialog::BidChosen, this, &MainWindow::HumanBidChosen);

  tickTimer_.setInterval(20);
  connect(&tickTimer_, &QTimer::timeout, this, &MainWindow::OnTick);

  SetWindowSize(settings_.WindowSize);
  ApplyLanguage();
  tickTimer_.start();
}

MainWindow::~MainWindow() = default;

void MainWindow::SetWindowSize(int sizeIndex) {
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

void MainWindow::LoadBackground(bool graphicsDesign) {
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

void MainWindow::LoadCards() {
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

void MainWindow::ChooseDealBack() {
  cards_.ChooseBack(settings_.AlwaysOneBack ? pictures::BackChange::AlwaysOne
                                            : pictures::BackChange::ByWeekday);
}

void MainWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), background_, event->rect());
}

void MainWindow::CreatePopupMenu() {
  tableMenu_ = new QMenu(this);
  tableMenu_->setObjectName("TableMenu");
  auto add = [this](const char* name, void (MainWindow::*handler)()) {
    QAction* action = tableMenu_->addAction(QString());
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  generalScoreAction_ = add("GeneralScore", &MainWindow::GeneralScoreClick);
  exitToMenuAction_ = add("ExitToMenu", &MainWindow::ExitToMenuClick);
  changeNameAction_ = add("ChangeName", &MainWindow::ShowComesLater);
  tableMenu_->addSeparator();
  speedAction_ = add("Speed", &MainWindow::SpeedClick);
  // "Convention" has no action in this game.
  conventionAction_ = tableMenu_->addAction(QString());
  conventionAction_->setObjectName("Convention");
  radioAction_ = add("Radio", &MainWindow::ShowComesLater);
  chatAction_ = add("Chat", &MainWindow::ShowComesLater);
  tableMenu_->addSeparator();
  helpAction_ = add("Help", &MainWindow::ShowComesLater);
  commentAction_ = add("Comment", &MainWindow::ShowComesLater);
  aboutAction_ = add("About", &MainWindow::ShowComesLater);
  for (QAction* action : {exitToMenuAction_, generalScoreAction_, changeNameAction_,
                          conventionAction_, radioAction_, chatAction_})
    action->setEnabled(false);
}

void MainWindow::ApplyLanguage() {
  setWindowTitle(QString::fromUtf8(TitleText(CurrentLanguage())));
  newPlayerButton_->setText(UiText(texts::NewPlayer));
  topTenButton_->setText(UiText(texts::TopTen));
  optionsButton_->setText(UiText(texts::Options));
  quitButton_->setText(UiText(texts::Exit));
  modeButton_->setText(UiText(texts::Mode));
  historyButton_->setText(UiText(texts::History));
  clubHeader_->setText(UiText(Text(ClubListHeader, settings_.ClubRanking)));
  generalScoreAction_->setText(UiText(texts::GeneralScore));
  exitToMenuAction_->setText(UiText(texts::ExitToMenu));
  changeNameAction_->setText(UiText(texts::ToChangeAName));
  speedAction_->setText(UiText(texts::Speed));
  conventionAction_->setText(UiText(texts::Convention));
  helpAction_->setText(UiText(texts::Help));
  commentAction_->setText(UiText(texts::Comment));
  aboutAction_->setText(UiText(texts::About));
  radioAction_->setText(UiText(texts::Radio));
  chatAction_->setText(UiText(texts::Chat));
  exitButton_->setText(UiText(texts::ExitToMenu));
  if (!table_.StartScreenUp) {
    DrawCaptionLogo();
    DrawClubLabel();
  }
}

void MainWindow::OnTick() {
  ++frame_;
  if (table_.StartScreenUp) DrawStartScreen();
  if (table_.MenuUp) AnimateMenu();
  TableTick(table_, GameEffects());
  ApplyControls();
}

// ActionButton, ExitButton and TickTimer show what the hand flow has decided.
void MainWindow::ApplyControls() {
  const TableControls& controls = table_.Controls;
  actionButton_->setVisible(controls.Visible);
  exitButton_->setVisible(controls.Visible);
  actionButton_->setText(ActionCaptionText(controls.Action));
  actionButton_->setEnabled(controls.ActionEnabled);
  exitButton_->setEnabled(controls.ExitEnabled);
  if (tickTimer_.interval() != controls.TimerInterval)
    tickTimer_.setInterval(controls.TimerInterval);
  if (controls.TimerEnabled && !tickTimer_.isActive()) tickTimer_.start();
  if (!controls.TimerEnabled && tickTimer_.isActive()) tickTimer_.stop();
  ApplyChatControls();
}

void MainWindow::LeaveStartScreen() {
  if (!table_.StartScreenUp) return;
  table_.StartScreenUp = false;
  radioAction_->setEnabled(true);
  chatAction_->setEnabled(true);
  startPicture_->hide();
  frame_ = 0;
  table_.MenuUp = true;
  LayoutMenuScreen();
}

void MainWindow::ActionButtonClick() {
  vantor::ActionButton(table_, GameEffects());
  ApplyControls();
}

void MainWindow::ExitButtonClick() {
  ExitToMenuButton(table_, GameEffects());
  ApplyControls();
}

void MainWindow::HumanBidChosen(int bid) {
  if (table_.State.Phase != Phase::PersonBids) return;
  HumanBid(table_, GameEffects(), bid);
  CloseBidDialog();
  ApplyControls();
}

void MainWindow::CloseBidDialog() {
  bidDialog_->SetDialogMayClose(true);
  bidDialog_->close();
}

void MainWindow::ShowBidDialog() {
  bidDialog_->Prepare(table_.State.Bids[2], false);
  bidDialog_->show();
  bidDialog_->raise();
  bidDialog_->activateWindow();
}

bool MainWindow::ConfirmLeaving(const QString& question) {
  PlayTableSound("WOpenFo", false);
  QMessageBox box(QMessageBox::Question, windowTitle(), question,
                  QMessageBox::Yes | QMessageBox::No, this);
  box.button(QMessageBox::Yes)->setText(UiText(texts::Yes));
  box.button(QMessageBox::No)->setText(UiText(texts::No));
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void MainWindow::ExitToMenuClick() {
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

void MainWindow::GeneralScoreClick() {
  if (!table_.State.GameRunning) return;
  PlayTableSound("WOpenFo", false);
  ShowGameInfo();
}

void MainWindow::ShowComesLater() {
  ShowNotice(UiText(texts::ThisWindowComesInALaterVersion), {}, {}, this);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (table_.StartScreenUp) {
    LeaveStartScreen();
    return;
  }
  const bool press = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                     event->key() == Qt::Key_Space;
  if (press && table_.State.GameRunning) {
    if (actionButton_->isVisible() && actionButton_->isEnabled()) {
      actionButton_->click();
    } else if (exitButton_->isVisible() && exitButton_->isEnabled()) {
      exitButton_->click();
    }
    return;
  }
  QWidget::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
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
  tickTimer_.stop();
  CloseBidDialog();
  CloseLanGame();
  const QString failure = WriteSettings(ProgramFile(SettingsFileName), settings_);
  if (!failure.isEmpty()) QMessageBox::critical(this, windowTitle(), failure);
  CloseAudio();
  event->accept();
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  tableMenu_->popup(event->globalPos());
}

void MainWindow::ShowGameInfo() {
  const GameInfo count = FillGameInfo(table_.State, table_.Seating, table_.Player.Rating);
  GameInfoDialog form(this, QString::fromStdString(table_.Player.Name), count, scale_.S);
  form.exec();
}

std::uint32_t MainWindow::ShuffleSeed() {
  return shuffleSeeds_ ? shuffleSeeds_() : TableEffects::ShuffleSeed();
}

void MainWindow::PlaySound(GameSound sound, bool wait) {
  PlayTableSound(GameSoundName(sound), wait);
}

void MainWindow::PlaySound(std::string_view name, bool wait) { PlayTableSound(name, wait); }

void MainWindow::ReturnedToMenu() {
  if (bidDialog_->isVisible()) CloseBidDialog();
  HideTable();
  frame_ = 0;
  generalScoreAction_->setEnabled(false);
  exitToMenuAction_->setEnabled(false);
  changeNameAction_->setEnabled(false);
  conventionAction_->setEnabled(false);
  LayoutMenuScreen();
  if (MusicOn()) PlayMelody(true);
}

}  // namespace vantor
