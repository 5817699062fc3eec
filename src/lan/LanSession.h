#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ChatStrip.h"
#include "LanMessages.h"
#include "Table.h"
#include "TableEffects.h"

namespace vantor {

enum class HandshakeStage {
  Idle,
  Waiting,  // the server listens or the client connects
  Seated,   // a client received its seat assignment
  Dealt,    // the server sent its first deal: nobody joins any more
};

enum class WaitStatus { ExpectingPlayers, ExpectingGame, NoAccessibleGames };

// What the wait window shows.
struct WaitView {
  WaitStatus Status = WaitStatus::ExpectingPlayers;
  // People at the table with this one; the lines "The second (third, fourth)
  // player was connected..." are shown up to this count.
  int PlayersConnected = 1;
  bool OkEnabled = false;
  bool CancelEnabled = true;
};

// What the LAN layer tells the window. Each call comes once the session's
// state is final, so the window may open a modal window inside it.
class LanEvents {
 public:
  virtual ~LanEvents() = default;
  virtual void WaitChanged() {}
  // A client's seat assignment came: the wait and login windows close and the table opens.
  virtual void Seated() {}
  virtual void ChatChanged() {}
  // A peer's message changed the table or the seat names: mirror the controls, redraw.
  virtual void TableChanged() {}
  // Another player left during the game and the table is back at the menu:
  // show InterruptionText in a message box with an error icon.
  virtual void GameInterrupted() {}
};

// One instance's part in a LAN game: the state beside its table, the
// messages its game routines send, and what both roles do with a peer's
// messages. The server and the client add their read handlers.
class LanSession {
 public:
  LanSession(Table& table, TableEffects& windowEffects, LanEvents& events);
  virtual ~LanSession() = default;
  LanSession(const LanSession&) = delete;
  LanSession& operator=(const LanSession&) = delete;

  // The window's effects with the LAN messages added: every game routine of
  // a LAN game runs with these.
  TableEffects& Effects() { return effects_; }

  HandshakeStage Stage() const { return stage_; }
  const WaitView& Wait() const { return wait_; }
  // The wait window's one-second timer.
  void WaitTick();
  // The wait window's Cancel: the server stops listening, a client hangs up.
  virtual void Cancel() = 0;

  const ChatStrip& Chat() const { return chat_; }
  bool ChatEnabled() const { return chatEnabled_; }
  // The chat field's Enter or its button; an empty line does nothing.
  virtual void SendChat(std::string_view utf8Text) = 0;

  // The names of the people at the table, server first, then the clients as they were seated.
  std::vector<std::string> PeopleNames() const;

  // Messages from peers that were malformed, out of turn or not theirs to send.
  int IgnoredMessages() const { return ignored_; }

 protected:
  Table& table_;
  LanEvents& events_;
  HandshakeStage stage_ = HandshakeStage::Idle;
  WaitView wait_;
  bool noGame_ = false;
  bool chatEnabled_ = false;
  std::string ownWireName_;

  int OwnRole() const { return table_.Seating.LanRole; }
  void Ignore() { ++ignored_; }
  // The game action the engine announced, as it travels; nothing for what LAN games never send.
  std::optional<std::string> WireAction(const GameAction& announced) const;
  // Whether a peer's bid or card may be applied now: the turn of a seat the
  // sender plays, a bid within the bid dialog's limits, a card of the seat's
  // hand that the rules of play allow.
  bool MoveAllowed(const PeerAction& action);
  void ApplyMove(const PeerAction& action);
  void ShowChatLine(int sender, std::string_view text);
  // A peer's chat line: a sound, then the line.
  void ChatArrived(const ChatText& chat);
  // The names of roles 1..4 placed at this instance's seats.
  void PlaceNames(const RoleNames& names);
  void InterruptLanGame();

  virtual void AnnounceAction(const GameAction& announced) = 0;
  virtual void SendDeal() {}
  virtual void CloseLan() = 0;

 private:
  class LanEffects final : public ForwardingEffects {
   public:
    LanEffects(TableEffects& inner, LanSession& session)
        : ForwardingEffects(inner), session_(session) {}
    void Announce(const GameAction& action) override {
      if (action.Kind == ActionKind::Deal) {
        session_.SendDeal();
      } else {
        session_.AnnounceAction(action);
      }
    }
    void CloseLan() override {
      session_.CloseLan();
      Inner().CloseLan();
    }

   private:
    LanSession& session_;
  };

  bool PersonAtSeat(SeatIndex seat) const;
  // The role whose instance sends the moves of a local seat: its person, or
  // the server for a seat the computer plays.
  int SenderOfSeat(SeatIndex seat) const;

  LanEffects effects_;
  ChatStrip chat_;
  int ignored_ = 0;
};

}  // namespace vantor
