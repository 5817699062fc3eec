#pragma once

#include <QHash>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "CardPictures.h"
#include "ChatStrip.h"
#include "HiddenHandsToggle.h"
#include "LanSession.h"
#include "LoginDialog.h"
#include "OptionsHost.h"
#include "PlayerSession.h"
#include "ProfileMenu.h"
#include "Settings.h"
#include "Table.h"
#include "TableEffects.h"
#include "WindowScale.h"

class QMenu;
class QAction;
class QLineEdit;
class QMovie;
class QPushButton;

namespace vantor {

class CardFlight;
class FlightOverlay;
class LanClient;
class LanServer;
class LanWaitDialog;
class PictureBox;
class TableFlightCards;
class BidDialog;
class SkinButton;

// The main window: the start screen, the menu screen and the table. It owns
// the table record and drives the game with TickTimer and the person's input; it
// asks the game's routines and draws what the table record says.
class MainWindow : public QWidget, public TableEffects, public OptionsHost, private LanEvents {
  Q_OBJECT

 public:
  // Lays itself out by the current settings.
  MainWindow();
  ~MainWindow() override;

  const Table& GameTable() const { return table_; }
  const WindowScale& Scale() const { return scale_; }
  QTimer& TickTimer() { return tickTimer_; }
  SkinButton* ActionButton() const { return actionButton_; }
  SkinButton* ExitButton() const { return exitButton_; }
  BidDialog* BidWindow() const { return bidDialog_; }
  PictureBox* HandBox(SeatIndex seat) const { return handBoxes_[seat - 1]; }
  PictureBox* TrickArea() const { return trickArea_; }
  QMenu* TableMenu() const { return tableMenu_; }
  // Where the cards of a hand lie in its box since it was last drawn.
  const std::vector<int>& HandPositions(SeatIndex seat) const { return handPositions_[seat - 1]; }
  QSize CardSize() const { return cardSize_; }

  // Chooses a window size (1..5) and lays the current screen out again.
  void SetWindowSize(int sizeIndex);
  // Leaves the start screen for the menu, as the first click or key does.
  void LeaveStartScreen();
  // Where the deals' seeds come from; the clock when unset.
  void SetShuffleSeeds(std::function<std::uint32_t()> seeds) { shuffleSeeds_ = std::move(seeds); }

  // One tick of TickTimer: the screen's animation, then one step of the hand.
  void OnTick();

  // Layout and drawing of the three screens.
  void DrawStartScreen();
  void LayoutMenuScreen();
  void AnimateMenu();
  void DrawCaptionLogo();
  void DrawClubLabel();
  void LayoutTable();
  void HideTable();
  void DrawHand(SeatIndex seat, bool reveal);
  // colour: 'b' blue, 'g' green, 'r' red, 'y' yellow, 'o' violet.
  void DrawSpeechBubble(SeatIndex seat, const QString& text, char colour, bool firstBidder,
                        bool pointer);
  // A number of EraseField clears its field, KeepField leaves it as it is.
  static constexpr int EraseField = -1000000;
  static constexpr int KeepField = -2000000;
  void DrawScoreBoard(int board, int points, bool redraw, int bid, int tricks);
  void DrawRoundCounter();
  void RestoreCentreCell(int n);

  // TableEffects: what the game's routines ask of the window.
  PlayerStanding LoadPlayerProfile() override;
  std::uint32_t ShuffleSeed() override;
  void TableOpened() override;
  void HandDealt() override;
  void BidShown(SeatIndex seat) override;
  void ShowBidDialog() override;
  void BidSumsShown() override;
  void CardPlayed(SeatIndex seat, int slot, int position) override;
  void TrickDecided() override;
  void TrickCollected(SeatIndex winner) override;
  void HandScored(const HandScore& score) override;
  void AllHandsShown() override;
  void ShowGameInfo() override;
  void PlaySound(GameSound sound, bool wait) override;
  void Wait(int ms) override;
  void ReturnedToMenu() override;

  // OptionsHost: the options dialog's changes shown at once.
  void PlaySound(std::string_view name, bool wait) override;
  void ApplyLanguage() override;
  void ApplyWindowSize() override;
  void ApplyMenuScreen() override;
  void ApplyBackground() override;
  void ApplyCards() override;
  void ApplyGameOptions() override;
  const pictures::CardPictures& Cards() const override { return cards_; }
  QImage BackgroundPicture() const override { return background_; }

  // The player profiles and the records (MenuProfiles.cpp, TableRecords.cpp).
  // Fills the profile buttons, the club header and the club panels from the
  // club file of the mode.
  void ListProfiles();
  // A profile button (1..5) or "New Player" (6): the login window, then the game.
  void ProfileButtonClick(int slot);
  // For tests: runs on the table right after the first deal of every new game.
  void SetGameStartHook(std::function<void(Table&)> hook) { gameStartHook_ = std::move(hook); }
  void RecordHistory(const FinishedGame& game) override;
  void ReportGame(const FinishedGame& game) override;
  void RecordClub(const FinishedGame& game) override;
  void ShowEndOfCycle(const FinishedGame& game) override;
  void AbandonProfile() override;

  // LAN games (TableLan.cpp): the game the login window opens, and the LAN
  // session while one is open.
  bool OpenLanGame(const LanEntry& entry);
  LanSession* Lan() const;
  // The chat under the message area (TableChat.cpp).
  QLineEdit* ChatInput() const { return chatLine_; }
  QPushButton* SendChatButton() const { return sendChatButton_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMenuControls();
  void CreateTableControls();
  void CreatePopupMenu();
  void ApplyControls();
  void ActionButtonClick();
  void ExitButtonClick();
  void HandMouseUp(QMouseEvent* event);
  void HandMouseMove(QMouseEvent* event);
  // A legal card of the person's hand at his turn.
  bool PersonMayPlay(int slot) const;
  void TrickAreaMouseUp(QMouseEvent* event);
  void HumanBidChosen(int bid);
  void CloseBidDialog();
  void ExitToMenuClick();
  void GeneralScoreClick();
  void ShowComesLater();
  void OptionsClick();
  void SpeedClick();
  bool ConfirmLeaving(const QString& question);
  void PlaceMenuButton(QWidget* button, int left, int top, int width, int height);
  void StyleMenuButtons();
  void PlaceSidePanels();
  void LoadClocks();
  void DrawClocks();
  void DrawBoardsWithBids(bool redraw);
  void DrawBidBubbles(SeatIndex pointer);
  void DrawScoreTable(const HandScore& score);
  void DrawPlayedCard(SeatIndex seat, CardCode card);
  // With "Fly-Cards" on: the card flies from the seat's hand to its place in the trick.
  void FlyPlayedCard(SeatIndex seat, int slot, CardCode card);
  // With "Fly-Cards" on: the trick slides off the table towards the winner.
  void SweepTrickOff(SeatIndex winner);
  void CreateFlight();
  QRect CentreCell(SeatIndex seat) const;
  QRect Place(const QRect& base) const { return scale_.PlaceBox(base); }
  // The cloth of the menu or the table, by that screen's design.
  void LoadBackground(bool graphicsDesign);
  void LoadCards();
  // The back of the next deal: by the weekday, always the same, or at random by the set.
  void ChooseDealBack();
  void CreateProfileControls();
  void PlaceClubPanels();
  void StartGame();
  // What the game's routines run with: the LAN session's effects during a LAN game.
  TableEffects& GameEffects();
  void CloseLanGame();
  void WaitChanged() override;
  void Seated() override;
  void ChatChanged() override;
  void TableChanged() override;
  void GameInterrupted() override;
  void CreateChatControls();
  void PlaceChatControls();
  void ApplyChatControls();
  void SendChatLine();
  void DrawChatStrip();
  // The chat button's hidden digits; true when the key was one of them.
  bool ChatButtonKey(QKeyEvent* event);
  void TopTenClick();
  void HistoryClick();
  void ModeClick();

  Settings& settings_;
  WindowScale scale_;
  QSize cardSize_{71, 96};
  QImage background_;
  bool backgroundDesign_ = false;  // the cloth on show is the graphics pack's
  pictures::CardPictures cards_;
  Table table_;
  PlayerSession session_;
  std::function<void(Table&)> gameStartHook_;
  std::function<std::uint32_t()> shuffleSeeds_;
  QTimer tickTimer_;
  int frame_ = 0;  // ticks since the screen came up, for its animation

  // Start screen.
  PictureBox* startPicture_ = nullptr;
  int startShownKey_ = -1;  // the frame of the start picture on show

  // Menu screen.
  PictureBox* titlePicture_ = nullptr;
  PictureBox* captionLogo_ = nullptr;
  PictureBox* clubLabel_ = nullptr;
  PictureBox* leftCandles_ = nullptr;
  PictureBox* rightCandles_ = nullptr;
  std::array<PictureBox*, 2> menuAnimations_{};
  std::array<QMovie*, 2> menuMovies_{};
  std::array<PictureBox*, 2> clocks_{};
  std::array<SkinButton*, 5> profileButtons_{};
  SkinButton* newPlayerButton_ = nullptr;                 // "New Player"
  SkinButton* clubHeader_ = nullptr;                      // club header
  std::array<SkinButton*, ClubPanelCount> clubPanels_{};  // the club's first places
  SkinButton* topTenButton_ = nullptr;                    // "Top Ten"
  SkinButton* historyButton_ = nullptr;
  SkinButton* optionsButton_ = nullptr;  // "Options"
  SkinButton* modeButton_ = nullptr;
  SkinButton* quitButton_ = nullptr;  // "Exit"
  int clockFace_ = 1;
  QHash<QString, QImage> clockPictures_;  // from the graphics pack, while the clocks are up

  // Table screen.
  std::array<PictureBox*, SeatCount> handBoxes_{};
  std::array<PictureBox*, SeatCount> speechBubbles_{};
  std::array<std::vector<int>, SeatCount> handPositions_{};
  std::array<PictureBox*, 2> scoreBoards_{};  // partnership 1, then 2
  PictureBox* trickArea_ = nullptr;
  PictureBox* roundCounter_ = nullptr;
  PictureBox* messageArea_ = nullptr;
  SkinButton* actionButton_ = nullptr;
  SkinButton* exitButton_ = nullptr;
  BidDialog* bidDialog_ = nullptr;
  QLineEdit* chatLine_ = nullptr;          // the chat line
  QPushButton* sendChatButton_ = nullptr;  // sends it
  ChatStrip localChat_;                    // the strip in a game against the computer
  HiddenHandsToggle hiddenHands_;

  std::unique_ptr<LanServer> lanServer_;
  std::unique_ptr<LanClient> lanClient_;
  LanWaitDialog* waitDialog_ = nullptr;  // while the wait window is open

  FlightOverlay* flightOverlay_ = nullptr;
  std::unique_ptr<TableFlightCards> flightCards_;
  std::unique_ptr<CardFlight> cardFlight_;

  QMenu* tableMenu_ = nullptr;
  QAction* generalScoreAction_ = nullptr;
  QAction* exitToMenuAction_ = nullptr;
  QAction* changeNameAction_ = nullptr;
  QAction* speedAction_ = nullptr;
  QAction* conventionAction_ = nullptr;
  QAction* helpAction_ = nullptr;
  QAction* commentAction_ = nullptr;
  QAction* aboutAction_ = nullptr;
  QAction* radioAction_ = nullptr;
  QAction* chatAction_ = nullptr;
};

}  // namespace vantor
