/*
 * The top-level window switches between the start, menu and table screens, holds the right-click
 * table menu and routes keys, while a GameDriver owns the game and its tick timer. It sizes and
 * centres itself from a size index, rescales the shared look and paints a background image beneath
 * the screens. Signals from the driver and screens move it between states: leaving the start
 * screen enables radio and chat, a started game enables the game actions, and the return to the
 * menu turns them off again. Closing asks before giving up a running game, then saves the
 * settings.
 */
#include "MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>

#include "BidDialog.h"
#include "GameDriver.h"
#include "GameRecorder.h"
#include "LanTexts.h"
#include "LanguageTables.h"
#include "MenuScreen.h"
#include "MusicButtons.h"
#include "NoticeBox.h"
#include "OnlineIndicators.h"
#include "ProgramFolder.h"
#include "ProgramPictures.h"
#include "RadioAndMusic.h"
#include "SettingsFile.h"
#include "SkinButton.h"
#include "Sound.h"
#include "StartScreen.h"
#include "TableScreen.h"
#include "TableSounds.h"
#include "TextEntries.h"
#include "UiText.h"
#include "UnreadCheck.h"

namespace vantor {

MainWindow::MainWindow()
    : settings_(CurrentSettings()),
      look_(settings_),
      driver_(std::make_unique<GameDriver>(settings_, this)),
      radio_(new RadioAndMusic(settings_, this)),
      startScreen_(new StartScreen(this, look_)),
      menuScreen_(new MenuScreen(this, settings_, look_, *radio_)),
      tableScreen_(new TableScreen(this, settings_, look_, *driver_)),
      musicButtons_(new MusicButtons(this, look_.BackgroundImage(), *radio_)),
      recorder_(new GameRecorder(this)) {
  setObjectName("MainWindow");
  setAttribute(Qt::WA_OpaquePaintEvent);
  SetButtonPictureSource(&pictures::ProgramPicture);
  // The driver draws through the table screen, so the view is set here, before the timer starts at
  // the end of the constructor.
  driver_->SetView(*tableScreen_);
  menuScreen_->hide();
  tableScreen_->hide();
  // The menu actions are created here without text, and ApplyLanguage below fills it in, so this
  // order matters.
  CreateTableMenu();
  CreateOnlineClub();

  connect(startScreen_, &StartScreen::Left, this, &MainWindow::LeaveStartScreen);
  connect(menuScreen_, &MenuScreen::ProfileChosen, this, &MainWindow::ProfileChosen);
  connect(menuScreen_, &MenuScreen::OptionsClicked, this, &MainWindow::OptionsClick);
  connect(menuScreen_, &MenuScreen::QuitClicked, this, &QWidget::close);
  connect(tableScreen_, &TableScreen::Opened, menuScreen_, &MenuScreen::Leave);
  connect(driver_.get(), &GameDriver::Ticked, this, &MainWindow::AnimateScreen);
  connect(driver_.get(), &GameDriver::GameStarted, this, &MainWindow::GameStarted);
  connect(driver_.get(), &GameDriver::BackToMenu, this, &MainWindow::ShowMenu);
  connect(driver_.get(), &GameDriver::Interrupted, this, &MainWindow::ShowInterruption);
  connect(radio_, &RadioAndMusic::Changed, this, &MainWindow::LayOutMusicButtons);

  // Sizing comes before the timer starts, so the screens and the loaded cards already match the
  // scale when the first tick arrives.
  SetWindowSize(settings_.WindowSize);
  ApplyLanguage();
  driver_->TickTimer().start();
}

MainWindow::~MainWindow() = default;

void MainWindow::SetWindowSize(int sizeIndex) {
  settings_.WindowSize = sizeIndex;
  // This uses the window's own screen, or the primary one while the window has none; without any
  // display, the base size is used as the available area.
  const QScreen* display = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  const QSize maximised =
      display != nullptr ? display->availableGeometry().size() : QSize(BaseWidth, BaseHeight);
  const QSize client = ClientSizeOf(sizeIndex, maximised);
  look_.SetScale(ScaleOf(sizeIndex, maximised));
  // Cards are reloaded after the scale changes, since their pictures follow it.
  look_.LoadCards();
  setFixedSize(client);
  // Every screen, shown or not, covers the whole client area once the fixed size is set.
  for (QWidget* screen : std::initializer_list<QWidget*>{startScreen_, menuScreen_, tableScreen_})
    screen->setGeometry(rect());
  if (display != nullptr) {
    const QRect area = display->availableGeometry();
    // Centres the window in the available area: a 1280-wide window in a 1920-wide area sits 320
    // pixels from its left edge.
    move(area.left() + WindowScale::Round((area.width() - client.width()) / 2.0),
         area.top() + WindowScale::Round((area.height() - client.height()) / 2.0));
  }
  LoadBackground(settings_.PackMenuScreen);
  PlaceIndicators();
  const Table& table = driver_->GameTable();
  // Only the screen on show is redrawn or laid out here.
  if (table.StartScreenUp) {
    startScreen_->Redraw();
  } else if (table.MenuUp) {
    menuScreen_->Layout();
  }
  LayOutMusicButtons();
  update();
}

void MainWindow::StartRadioAndMusic() {
  radio_->CheckRadio();
  radio_->StartMusic();
}

void MainWindow::LayOutMusicButtons() {
  musicButtons_->Layout(look_.Scale(), driver_->GameTable().StartScreenUp);
}

void MainWindow::RadioClick() { radio_->OpenRadioWindow(this); }

void MainWindow::LoadBackground(bool graphicsDesign) {
  look_.LoadBackground(graphicsDesign, size());
  update();
}

void MainWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // With WA_OpaquePaintEvent nothing is cleared first, so the background image covers each dirty
  // rectangle; the same rectangle serves as its source, which relies on the image being loaded at
  // the window's size.
  painter.drawImage(event->rect(), look_.Background(), event->rect());
}

void MainWindow::CreateTableMenu() {
  tableMenu_ = new QMenu(this);
  tableMenu_->setObjectName("TableMenu");
  // Each action starts without text and carries an object name so it can be found by name; its
  // text comes from ApplyLanguage.
  auto add = [this](const char* name, void (MainWindow::*handler)()) {
    QAction* action = tableMenu_->addAction(QString());
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  generalScoreAction_ = add("GeneralScore", &MainWindow::GeneralScoreClick);
  exitToMenuAction_ = add("ExitToMenu", &MainWindow::ExitToMenuClick);
  // "To change a name" is left out: the game never enables it, since a player's name is that
  // of his club profile.
  tableMenu_->addSeparator();
  speedAction_ = add("Speed", &MainWindow::SpeedClick);
  // "Convention" has no action in this game.
  conventionAction_ = tableMenu_->addAction(QString());
  conventionAction_->setObjectName("Convention");
  radioAction_ = add("Radio", &MainWindow::RadioClick);
  chatAction_ = add("Chat", &MainWindow::OpenChat);
  newsAction_ = add("News", &MainWindow::OpenNews);
  accountAction_ = add("Account", &MainWindow::OpenAccount);
  tableMenu_->addSeparator();
  helpAction_ = add("Help", &MainWindow::HelpClick);
  commentAction_ = add("Comment", &MainWindow::CommentClick);
  aboutAction_ = add("About", &MainWindow::AboutClick);
  // The game actions stay off until GameStarted, and radio and chat until the start screen is
  // left.
  for (QAction* action :
       {exitToMenuAction_, generalScoreAction_, conventionAction_, radioAction_, chatAction_})
    action->setEnabled(false);
}

void MainWindow::ApplyLanguage() {
  // Every menu text and the title come from the current language, so calling this again relabels
  // everything.
  setWindowTitle(QString::fromUtf8(TitleText(CurrentLanguage())));
  generalScoreAction_->setText(UiText(texts::GeneralScore));
  exitToMenuAction_->setText(UiText(texts::ExitToMenu));
  speedAction_->setText(UiText(texts::Speed));
  conventionAction_->setText(UiText(texts::Convention));
  helpAction_->setText(UiText(texts::Help));
  commentAction_->setText(UiText(texts::Comment));
  aboutAction_->setText(UiText(texts::About));
  radioAction_->setText(UiText(texts::Radio));
  chatAction_->setText(UiText(texts::Chat));
  newsAction_->setText(UiText(texts::News));
  accountAction_->setText(UiText(texts::Account));
  indicators_->ApplyLanguage();
  menuScreen_->ApplyLanguage();
  tableScreen_->ApplyLanguage();
}

void MainWindow::AnimateScreen() {
  const Table& table = driver_->GameTable();
  // Runs on each Ticked, before the hand's step; only the start and menu screens animate here.
  if (table.StartScreenUp) startScreen_->Tick();
  if (table.MenuUp) menuScreen_->Tick();
}

void MainWindow::LeaveStartScreen() {
  Table& table = driver_->GameTable();
  // A second key or click after the start screen has been left does nothing.
  if (!table.StartScreenUp) return;
  table.StartScreenUp = false;
  radioAction_->setEnabled(true);
  chatAction_->setEnabled(true);
  startScreen_->hide();
  table.MenuUp = true;
  menuScreen_->Enter();
  LayOutMusicButtons();
  radio_->ResumeAtMenu();
}

void MainWindow::GameStarted() {
  RecordGame();
  generalScoreAction_->setEnabled(true);
  exitToMenuAction_->setEnabled(true);
  conventionAction_->setEnabled(true);
}

void MainWindow::ShowMenu() {
  recorder_->Stop();
  // These are the three actions GameStarted enables; the table screen is hidden before the menu
  // enters.
  for (QAction* action : {generalScoreAction_, exitToMenuAction_, conventionAction_})
    action->setEnabled(false);
  tableScreen_->hide();
  menuScreen_->Enter();
  ShowAccountState();
  if (MusicOn()) PlayMelody(true);
}

void MainWindow::ShowInterruption() {
  QMessageBox box(QMessageBox::Critical, windowTitle(), UiText(InterruptionText()), QMessageBox::Ok,
                  this);
  box.exec();
}

bool MainWindow::ConfirmLeaving(const QString& question) {
  PlayTableSound("WOpenFo", false);
  QMessageBox box(QMessageBox::Question, windowTitle(), question,
                  QMessageBox::Yes | QMessageBox::No, this);
  box.button(QMessageBox::Yes)->setText(UiText(texts::Yes));
  box.button(QMessageBox::No)->setText(UiText(texts::No));
  // No is the default, so pressing Enter does not end the game.
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void MainWindow::ExitToMenuClick() {
  const Table& table = driver_->GameTable();
  if (!table.State.GameRunning) {
    // Outside a game, the item only plays a sound.
    PlayTableSound("WOpenFo", false);
    return;
  }
  const QString question = UiText(texts::YouWantToLeaveInTheMainMenu) + "\n" +
                           UiText(texts::AllDatasForWantOfItWillBeLost);
  if (!ConfirmLeaving(question)) return;
  // Ticks went on while the question was open; the game may have ended meanwhile.
  if (!table.State.GameRunning) return;
  driver_->LeaveGame();
}

void MainWindow::GeneralScoreClick() {
  if (!driver_->GameTable().State.GameRunning) return;
  PlayTableSound("WOpenFo", false);
  tableScreen_->ShowGameInfo();
}

void MainWindow::ShowComesLater() {
  ShowNotice(UiText(texts::ThisWindowComesInALaterVersion), {}, {}, this);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  const Table& table = driver_->GameTable();
  // The checks run in order: F1 opens help everywhere, any key leaves the start screen, Escape
  // during a game asks to leave through the menu action, and a visible bid dialog gets the key;
  // otherwise the table takes it during a game, then a focused button, then QWidget.
  if (event->key() == Qt::Key_F1) {
    helpAction_->trigger();
  } else if (table.StartScreenUp) {
    LeaveStartScreen();
  } else if (table.State.GameRunning && event->key() == Qt::Key_Escape) {
    exitToMenuAction_->trigger();
  } else if (tableScreen_->BidWindow()->isVisible()) {
    // Typed before the bid dialog has taken the keyboard, a bid still reaches it.
    QApplication::sendEvent(tableScreen_->BidWindow(), event);
  } else if (!(table.State.GameRunning && tableScreen_->TableKey(event)) &&
             !PressFocusedButton(event)) {
    QWidget::keyPressEvent(event);
  }
}

// Enter on a button of the menu, which outside a dialog only Space would press.
bool MainWindow::PressFocusedButton(const QKeyEvent* event) {
  auto* button = qobject_cast<QAbstractButton*>(focusWidget());
  // Only a visible, enabled button with focus is pressed, and only by Return or the keypad Enter.
  if (button == nullptr || !button->isVisible() || !button->isEnabled()) return false;
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
  button->click();
  return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  const Table& table = driver_->GameTable();
  if (table.State.GameRunning) {
    const QString question =
        UiText(texts::YouWantToLeaveFromGame) + " " + UiText(texts::AllDatasForWantOfItWillBeLost);
    if (!ConfirmLeaving(question)) {
      // Ignoring the event keeps the window open and the game running.
      event->ignore();
      return;
    }
  }
  // The running game is given up and the LAN game closed before the settings are written; the size
  // index stored by SetWindowSize is saved with them.
  driver_->Close();
  recorder_->Stop();
  tableScreen_->CloseBidDialog();
  const QString failure = WriteSettings(ProgramFile(SettingsFileName), settings_);
  // A failed write is reported, but the window still closes.
  if (!failure.isEmpty()) QMessageBox::critical(this, windowTitle(), failure);
  radio_->Close();
  CloseAudio();
  event->accept();
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  // A right-click anywhere in the window opens the table menu at the pointer.
  tableMenu_->popup(event->globalPos());
}

}  // namespace vantor
