#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

#include "ChatStrip.h"
#include "LanSession.h"
#include "LoginDialog.h"
#include "PlayerSession.h"
#include "Settings.h"
#include "Table.h"
#include "TableEffects.h"

class QWidget;

namespace vantor {

class LanClient;
class LanServer;
class LanWaitDialog;

// The game behind the screens, not a widget: it owns the table record and
// its tick timer, runs the game's routines with the effects of a game against
// the computer or of the LAN session, and keeps the player's records. The
// screens call it; what a routine draws goes to the view (the table screen).
class GameDriver : public QObject, public TableEffects, private LanEvents {
  Q_OBJECT

 public:
  // `dialogParent` carries the windows the driver opens (login, wait, end of cycle).
  GameDriver(Settings& settings, QWidget* dialogParent);
  ~GameDriver() override;

  // What the game's routines draw and sound through; set once, before the first tick.
  void SetView(TableEffects& view) { view_ = &view; }

  const Table& GameTable() const { return table_; }
  Table& GameTable() { return table_; }
  QTimer& TickTimer() { return tickTimer_; }
  // The hand moves on by itself: its timer runs and no move of the person is due.
  bool Busy() const;

  // Where the deals' seeds come from; the clock when unset.
  void SetShuffleSeeds(std::function<std::uint32_t()> seeds) { shuffleSeeds_ = std::move(seeds); }
  // For tests: runs on the table right after the first deal of every new game.
  void SetGameStartHook(std::function<void(Table&)> hook) { gameStartHook_ = std::move(hook); }
  // How the table waits; by default the view shows what changed and sleeps.
  void SetWaiting(std::function<void(int ms)> waiting) { waiting_ = std::move(waiting); }

  // One tick of the tick timer: the screens' animation, then one step of the hand.
  void OnTick();
  void PressAction();
  void PressExit();
  // The person's bid from the bid dialog; false when no bid of his is due.
  bool Bid(int bid);
  void PlayCard(int slot);
  // Leaves a running game for the menu; the records lose it.
  void LeaveGame();
  // A profile button (1..5) or "New Player" (6): the login window, then the game.
  void ChooseProfile(int slot);
  // A game as the club account (GameDriverAccount.cpp), whose record already
  // counts it provisionally: its end replaces that by the real result.
  void StartAccountGame();
  bool AccountGame() const { return accountGame_; }
  // How the driver asks whether to try a failed exchange again; a test may answer.
  void SetAsking(std::function<bool(const QString& question)> ask) { ask_ = std::move(ask); }
  // The program closes: a running game is given up, the LAN game closed.
  void Close();

  // LAN games (GameDriverLan.cpp): the game the login window opens, and the
  // LAN session while one is open.
  bool OpenLanGame(const LanEntry& entry);
  LanSession* Lan() const;
  void CloseLanGame();

  // The chat strip of the table: the LAN session's, or the table's own against the computer.
  const std::vector<ChatLine>& ChatLines() const;
  bool ChatEnabled() const;
  void SendChat(const std::string& text);

  // TableEffects: the driver's own, and the view's passed on.
  PlayerStanding LoadPlayerProfile() override;
  std::uint32_t ShuffleSeed() override;
  void TableOpened() override { view_->TableOpened(); }
  void HandDealt() override { view_->HandDealt(); }
  void BidShown(SeatIndex seat) override { view_->BidShown(seat); }
  void ShowBidDialog() override { view_->ShowBidDialog(); }
  void BidSumsShown() override { view_->BidSumsShown(); }
  void CardPlayed(SeatIndex seat, int slot, int position) override {
    view_->CardPlayed(seat, slot, position);
  }
  void TrickDecided() override { view_->TrickDecided(); }
  void TrickCollected(SeatIndex winner) override { view_->TrickCollected(winner); }
  void HandScored(const HandScore& score) override { view_->HandScored(score); }
  void AllHandsShown() override { view_->AllHandsShown(); }
  void ShowGameInfo() override { view_->ShowGameInfo(); }
  void PlaySound(GameSound sound, bool wait) override { view_->PlaySound(sound, wait); }
  void Wait(int ms) override;
  void RecordHistory(const FinishedGame& game) override;
  void ReportGame(const FinishedGame& game) override;
  void RecordClub(const FinishedGame& game) override;
  void ShowEndOfCycle(const FinishedGame& game) override;
  void ReturnedToMenu() override;
  void AbandonProfile() override;

 signals:
  // Before each step of the hand, for the animation of the screen on show.
  void Ticked();
  // The table's controls (action and exit buttons, chat) may show something new.
  void ControlsChanged();
  void ChatStripChanged();
  void GameStarted();
  // The game is over or left; the table is hidden.
  void BackToMenu();
  // A peer left the LAN game; every table is back at the menu.
  void Interrupted();

 private:
  // What the game's routines run with: the LAN session's effects during a LAN game.
  TableEffects& GameEffects();
  // The timer follows the hand flow's choice; the screens are told.
  void ApplyControls();
  void StartGame();
  void WaitChanged() override;
  void Seated() override;
  void ChatChanged() override;
  void TableChanged() override;
  void GameInterrupted() override;
  PlayerStanding AccountStanding() const;
  void EndAccountPlay();
  void FinishAccountGame(const FinishedGame& game);
  void PostAccountCycle(long long cycleScore);
  bool AskRepeat(const QString& failure);

  Settings& settings_;
  QWidget* dialogParent_;
  TableEffects* view_ = nullptr;
  Table table_;
  PlayerSession session_;
  QTimer tickTimer_;
  std::function<void(Table&)> gameStartHook_;
  std::function<std::uint32_t()> shuffleSeeds_;
  std::function<void(int)> waiting_;
  ChatStrip localChat_;  // the strip in a game against the computer
  std::unique_ptr<LanServer> lanServer_;
  std::unique_ptr<LanClient> lanClient_;
  LanWaitDialog* waitDialog_ = nullptr;  // while the wait window is open
  bool accountGame_ = false;
  std::function<bool(const QString&)> ask_;
};

}  // namespace vantor
