#pragma once

#include <string>
#include <vector>

#include "TableEffects.h"
#include "TableState.h"

namespace vantor::testing_support {

// Puts the cards, given in ASCII ("Ah Ts 2c"), into the seat's slots in the
// order given and sets CardsLeft; SortHand puts them in the game's order.
void Give(TableState& table, SeatIndex seat, const std::string& cards);
// The cards of an ASCII list, in the order given.
std::vector<CardCode> CardsOf(const std::string& cards);
// The cards as one hand row, in the order given.
HandRow HandOf(const std::string& cards);
// Slots 1..13 of the seat in ASCII, "##" for empty slots.
std::string Held(const TableState& table, SeatIndex seat);

// The name of a sound or of an action's kind as the recording writes it ("Bid").
std::string Label(GameSound sound);
std::string Label(ActionKind kind);

// Remembers every effect a routine asked for, in order, as short lines
// ("sound Bid wait", "announce Bid 7", "announce Begin", "bid dialog").
class RecordingEffects : public TableEffects {
 public:
  std::vector<std::string> Log;
  PlayerStanding Player{"Tester", 0, 0};
  FinishedGame Finished;  // the last game handed to the records
  std::uint32_t Seed = 1;

  bool Saw(const std::string& line) const;
  std::vector<std::string> Sounds() const;

  PlayerStanding LoadPlayerProfile() override { return Player; }
  std::uint32_t ShuffleSeed() override { return Seed++; }
  void ShowBidDialog() override { Log.push_back("bid dialog"); }
  void BidShown(SeatIndex seat) override { Log.push_back("bid shown " + std::to_string(seat)); }
  void TrickCollected(SeatIndex winner) override {
    Log.push_back("collected to " + std::to_string(winner));
  }
  void ShowGameInfo() override { Log.push_back("game info"); }
  void PlaySound(GameSound sound, bool wait) override {
    Log.push_back("sound " + Label(sound) + (wait ? " wait" : ""));
  }
  void Announce(const GameAction& action) override;
  void Wait(int ms) override { Log.push_back("wait " + std::to_string(ms)); }
  void RecordHistory(const FinishedGame& game) override {
    Finished = game;
    Log.push_back("history");
  }
  void ReportGame(const FinishedGame&) override { Log.push_back("report"); }
  void RecordClub(const FinishedGame& game) override {
    Log.push_back(game.EndOfCycle ? "club end of cycle" : "club");
  }
  void ShowEndOfCycle(const FinishedGame&) override { Log.push_back("end of cycle"); }
  void AbandonProfile() override { Log.push_back("abandon profile"); }
};

}  // namespace vantor::testing_support
