#pragma once

#include <cstdint>
#include <string>

#include "GameAction.h"
#include "GameSound.h"
#include "Seat.h"

namespace vantor {

struct HandScore;

// The player whose game is starting, as his record stands.
struct PlayerStanding {
  std::string Name;
  std::int32_t Score = 0;  // accumulated before this game
  std::int32_t Games = 0;  // recorded games before this game
  double Rating = 0.0;     // before this game
};

// A finished game as the records receive it.
struct FinishedGame {
  std::int32_t Result = 0;        // the person's partnership minus the other
  std::int32_t GamesCounter = 0;  // number of this game over all the player's games
  std::int32_t ScoreAfter = 0;
  bool EndOfCycle = false;  // the twentieth game of a cycle
  double Rating = 0.0;      // the player's rating after this game; not kept at a tournament table
};

// Everything a game routine does beyond the table record, grouped by who
// listens: the table on the screen, the other tables, the records. The
// window implements it; tests and the simulator pass a recording or silent
// one. The routines never sleep themselves, they ask for a Wait.
class TableEffects {
 public:
  virtual ~TableEffects() = default;

  // What the table shows and sounds.
  virtual void TableOpened() {}  // table controls shown, bubbles and centre cleared, music stopped
  virtual void HandDealt() {}    // hands, seat names and partnership boxes drawn
  virtual void BidShown(SeatIndex /*seat*/) {}
  virtual void ShowBidDialog() {}
  virtual void BidSumsShown() {}
  // The card has left `slot` of the seat's hand (already re-sorted) and lies at trick `position`.
  virtual void CardPlayed(SeatIndex /*seat*/, int /*slot*/, int /*position*/) {}
  virtual void TrickDecided() {}
  virtual void TrickCollected(SeatIndex /*winner*/) {}
  virtual void HandScored(const HandScore& /*score*/) {}
  virtual void AllHandsShown() {}
  virtual void ShowGameInfo() {}
  virtual void ShowEndOfCycle(const FinishedGame& /*game*/) {}
  virtual void ReturnedToMenu() {}
  virtual void PlaySound(GameSound /*sound*/, bool /*wait*/) {}
  virtual void Wait(int /*ms*/) {}

  // What the other tables are told: the LAN peers or the tournament server.
  virtual void Announce(const GameAction& /*action*/) {}
  virtual void CloseLan() {}

  // What the records keep.
  virtual PlayerStanding LoadPlayerProfile() { return {}; }
  virtual void RecordHistory(const FinishedGame& /*game*/) {}
  // The game's counters for the world statistics; nobody waits for the answer.
  virtual void ReportGame(const FinishedGame& /*game*/) {}
  virtual void RecordClub(const FinishedGame& /*game*/) {}
  // Leaving a game before its end removes the player's profile from the club file.
  virtual void AbandonProfile() {}

  // Seed of the next shuffle; every shuffle reseeds.
  virtual std::uint32_t ShuffleSeed();
};

// Passes every effect on to another implementation; a layer that adds to a
// few effects (the LAN messages, a measurement) overrides only those.
class ForwardingEffects : public TableEffects {
 public:
  explicit ForwardingEffects(TableEffects& inner) : inner_(inner) {}

  void TableOpened() override { inner_.TableOpened(); }
  void HandDealt() override { inner_.HandDealt(); }
  void BidShown(SeatIndex seat) override { inner_.BidShown(seat); }
  void ShowBidDialog() override { inner_.ShowBidDialog(); }
  void BidSumsShown() override { inner_.BidSumsShown(); }
  void CardPlayed(SeatIndex seat, int slot, int position) override {
    inner_.CardPlayed(seat, slot, position);
  }
  void TrickDecided() override { inner_.TrickDecided(); }
  void TrickCollected(SeatIndex winner) override { inner_.TrickCollected(winner); }
  void HandScored(const HandScore& score) override { inner_.HandScored(score); }
  void AllHandsShown() override { inner_.AllHandsShown(); }
  void ShowGameInfo() override { inner_.ShowGameInfo(); }
  void ShowEndOfCycle(const FinishedGame& game) override { inner_.ShowEndOfCycle(game); }
  void ReturnedToMenu() override { inner_.ReturnedToMenu(); }
  void PlaySound(GameSound sound, bool wait) override { inner_.PlaySound(sound, wait); }
  void Wait(int ms) override { inner_.Wait(ms); }
  void Announce(const GameAction& action) override { inner_.Announce(action); }
  void CloseLan() override { inner_.CloseLan(); }
  PlayerStanding LoadPlayerProfile() override { return inner_.LoadPlayerProfile(); }
  void RecordHistory(const FinishedGame& game) override { inner_.RecordHistory(game); }
  void RecordClub(const FinishedGame& game) override { inner_.RecordClub(game); }
  void AbandonProfile() override { inner_.AbandonProfile(); }
  std::uint32_t ShuffleSeed() override { return inner_.ShuffleSeed(); }

 protected:
  TableEffects& Inner() { return inner_; }

 private:
  TableEffects& inner_;
};

}  // namespace vantor
