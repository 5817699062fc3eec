#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "HiddenHandsToggle.h"
#include "Settings.h"
#include "Table.h"
#include "TableEffects.h"
#include "WindowLook.h"

class QLineEdit;
class QPainter;
class QPushButton;

namespace vantor {

class BidDialog;
class CardFlight;
class FlightOverlay;
class GameDriver;
class PictureBox;
class SkinButton;
class TableFlightCards;

// The table screen: the four hands, the speech bubbles, the partnerships'
// score boards, the centre with the trick and the score table, the round
// counter, the message area with the chat, the action and exit buttons and
// the bid dialog. It draws what the game's routines ask for and passes the
// person's clicks to the game driver.
class TableScreen : public QWidget, public TableEffects {
  Q_OBJECT

 public:
  TableScreen(QWidget* parent, Settings& settings, WindowLook& look, GameDriver& driver);
  ~TableScreen() override;

  SkinButton* ActionButton() const { return actionButton_; }
  SkinButton* ExitButton() const { return exitButton_; }
  BidDialog* BidWindow() const { return bidDialog_; }
  PictureBox* HandBox(SeatIndex seat) const { return handBoxes_[seat - 1]; }
  PictureBox* TrickArea() const { return trickArea_; }
  // Where the cards of a hand lie in its box since it was last drawn.
  const std::vector<int>& HandPositions(SeatIndex seat) const { return handPositions_[seat - 1]; }
  QLineEdit* ChatInput() const { return chatLine_; }
  QPushButton* SendChatButton() const { return sendChatButton_; }

  // The action button's caption and the exit button's text in the current language.
  void ApplyLanguage();
  // Enter or Space: the enabled action button, else the enabled exit button;
  // false when neither is there to press.
  bool PressDefaultButton();
  // A key the table takes (TableKeys.cpp): the arrows, Home and End choose a
  // card of the person's hand, Enter or Space plays it at his turn or presses
  // the default button; false for any other key.
  bool TableKey(QKeyEvent* event);
  // The card the keyboard has chosen, framed in the hand at the person's turn; 0 when none.
  int FramedSlot() const;
  void CloseBidDialog();
  // The buttons, the chat and the bid dialog follow the hand flow.
  void ApplyControls();

  // A number of EraseField clears its field, KeepField leaves it as it is.
  static constexpr int EraseField = -1000000;
  static constexpr int KeepField = -2000000;

  // TableEffects: what the game's routines draw and sound.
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

 signals:
  // The table came up over the menu.
  void Opened();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void CreateChatControls();
  void CreateFlight();
  void Layout();
  void HideTable();
  void PlaceChatControls();
  void ApplyChatControls();
  void SendChatLine();
  void DrawChatStrip();
  // The chat button's hidden digits; true when the key was one of them.
  bool ChatButtonKey(QKeyEvent* event);
  void HumanBidChosen(int bid);
  bool PersonsTurn() const;
  // Settles the chosen card as a turn begins and draws the hand when its frame moved.
  void ShowSelection();
  void DrawSelectionFrame(QPainter& painter);
  void HandMouseUp(QMouseEvent* event);
  void HandMouseMove(QMouseEvent* event);
  // A legal card of the person's hand at his turn.
  bool PersonMayPlay(int slot) const;
  void TrickAreaMouseUp(QMouseEvent* event);

  void DrawHand(SeatIndex seat, bool reveal);
  // colour: 'b' blue, 'g' green, 'r' red, 'y' yellow, 'o' violet.
  void DrawSpeechBubble(SeatIndex seat, const QString& text, char colour, bool firstBidder,
                        bool pointer);
  void DrawScoreBoard(int board, int points, bool redraw, int bid, int tricks);
  void DrawRoundCounter();
  void RestoreCentreCell(int n);
  void DrawBoardsWithBids(bool redraw);
  void DrawBidBubbles(SeatIndex pointer);
  void DrawScoreTable(const HandScore& score);
  void DrawPlayedCard(SeatIndex seat, CardCode card);
  // With "Fly-Cards" on: the card flies from the seat's hand to its place in the trick.
  void FlyPlayedCard(SeatIndex seat, int slot, CardCode card);
  // With "Fly-Cards" on: the trick slides off the table towards the winner.
  void SweepTrickOff(SeatIndex winner);
  QRect CentreCell(SeatIndex seat) const;
  QRect Place(const QRect& base) const { return look_.Place(base); }

  Settings& settings_;
  WindowLook& look_;
  const WindowScale& scale_;
  GameDriver& driver_;
  const Table& table_;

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
  QLineEdit* chatLine_ = nullptr;
  QPushButton* sendChatButton_ = nullptr;
  HiddenHandsToggle hiddenHands_;
  bool keyboardHand_ = false;  // the person chooses his cards with the keyboard
  int selectedSlot_ = 0;
  int framedSlot_ = 0;  // as the hand was last drawn

  FlightOverlay* flightOverlay_ = nullptr;
  std::unique_ptr<TableFlightCards> flightCards_;
  std::unique_ptr<CardFlight> cardFlight_;
};

}  // namespace vantor
