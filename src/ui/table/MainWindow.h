#pragma once

#include <QWidget>
#include <memory>

#include "OptionsHost.h"
#include "Settings.h"
#include "WindowLook.h"

class QAction;
class QMenu;
class QTimer;

namespace vantor {

namespace online {
class UnreadCheck;
}

class GameDriver;
class GameRecorder;
class MenuScreen;
class MusicButtons;
class OnlineIndicators;
class RadioAndMusic;
class StartScreen;
class TableScreen;

// The main window: it holds the start, menu and table screens over the
// cloth of the window, the popup menu of the table, applies the options
// dialog's changes and handles closing. The game itself is the driver's.
class MainWindow : public QWidget, public OptionsHost {
  Q_OBJECT

 public:
  // Lays itself out by the current settings.
  MainWindow();
  ~MainWindow() override;

  GameDriver& Driver() { return *driver_; }
  const GameDriver& Driver() const { return *driver_; }
  TableScreen& TableView() { return *tableScreen_; }
  MenuScreen& Menu() { return *menuScreen_; }
  QMenu* TableMenu() const { return tableMenu_; }
  RadioAndMusic& RadioAndPlayer() { return *radio_; }

  // At start-up: whether the radio can play, and the music player's playlist.
  void StartRadioAndMusic();

  // Chooses a window size (1..5) and lays the current screen out again.
  void SetWindowSize(int sizeIndex);
  // Leaves the start screen for the menu, as the first click or key does.
  void LeaveStartScreen();

  // At start-up (MainWindowOnline.cpp): the saved club account logs in, and
  // the news and the chat are looked at now and every ten seconds. Nothing
  // waits for the service.
  void StartOnlineClub();
  // The account window from the account picture; "Play global rating" stays off.
  void OpenAccount();
  // A profile button (1..5) or "New Player" (6); the fifth may stand for the
  // club account, whose window may then start an account game.
  void ProfileChosen(int slot);
  void OpenNews();
  void OpenChat();
  // The star and the menu's account entry show the account as it is now.
  void ShowAccountState();
  OnlineIndicators& Indicators() { return *indicators_; }

  // OptionsHost: the options dialog's changes shown at once.
  void ApplyLanguage() override;
  void ApplyWindowSize() override;
  void ApplyMenuScreen() override;
  void ApplyBackground() override;
  void ApplyCards() override;
  void ApplyGameOptions() override;
  void CheckRadio() override;
  void PlaySound(std::string_view name, bool wait) override;
  const pictures::CardPictures& Cards() const override { return look_.Cards(); }
  QImage BackgroundPicture() const override { return look_.Background(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void CreateTableMenu();
  bool PressFocusedButton(const QKeyEvent* event);
  // The screens' animation on each tick of the game's timer.
  void AnimateScreen();
  void ShowMenu();
  void GameStarted();
  void ShowInterruption();
  bool ConfirmLeaving(const QString& question);
  void ExitToMenuClick();
  void GeneralScoreClick();
  void ShowComesLater();
  void HelpClick();
  void CommentClick();
  void AboutClick();
  // Starts the recording of the game when the player asked for it.
  void RecordGame();
  void OptionsClick();
  void SpeedClick();
  void LoadBackground(bool graphicsDesign);
  void LayOutMusicButtons();
  void RadioClick();
  void CreateOnlineClub();
  void PlaceIndicators();
  void ShowUnread();
  void StartAccountGame();

  Settings& settings_;
  WindowLook look_;
  std::unique_ptr<GameDriver> driver_;
  RadioAndMusic* radio_;
  StartScreen* startScreen_;
  MenuScreen* menuScreen_;
  TableScreen* tableScreen_;
  MusicButtons* musicButtons_;

  GameRecorder* recorder_;
  QMenu* tableMenu_ = nullptr;
  QAction* generalScoreAction_ = nullptr;
  QAction* exitToMenuAction_ = nullptr;
  QAction* speedAction_ = nullptr;
  QAction* conventionAction_ = nullptr;
  QAction* helpAction_ = nullptr;
  QAction* commentAction_ = nullptr;
  QAction* aboutAction_ = nullptr;
  QAction* radioAction_ = nullptr;
  QAction* chatAction_ = nullptr;
  QAction* accountAction_ = nullptr;
  QAction* newsAction_ = nullptr;

  OnlineIndicators* indicators_ = nullptr;
  std::unique_ptr<online::UnreadCheck> unread_;
  QTimer* unreadTimer_ = nullptr;
  bool chatOpen_ = false;
};

}  // namespace vantor
