#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <iostream>
#include <random>
#include <string>

#include "BiddingRecord.h"
#include "SelfPlay.h"
#include "SimCommands.h"
#include "SimInput.h"

namespace vantor::sim {
namespace {

struct GameOptions {
  int Games = 1;
  std::uint32_t Seed = 0;
  bool Seeded = false;
  bool Verbose = false;
};

GameOptions ParseOptions(std::span<char*> args) {
  GameOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string arg = args[i];
    const bool hasValue = i + 1 < args.size();
    try {
      if (arg == "--games" && hasValue) {
        options.Games = std::stoi(args[++i]);
      } else if (arg == "--seed" && hasValue) {
        options.Seed = static_cast<std::uint32_t>(std::stoul(args[++i]));
        options.Seeded = true;
      } else if (arg == "--verbose") {
        options.Verbose = true;
      } else {
        throw InputError("unknown argument \"" + arg + "\"");
      }
    } catch (const std::logic_error&) {
      throw InputError("\"" + arg + "\" needs a number");
    }
  }
  if (options.Games < 1) throw InputError("--games must be at least 1");
  return options;
}

std::string HandText(const TableState& state, SeatIndex seat) {
  std::string text;
  for (int slot = 1; slot <= state.CardsLeft[seat]; ++slot) {
    if (slot > 1) text += ' ';
    text += ToAscii(state.Hands[seat][slot]);
  }
  return text;
}

// Four computer players, one of them in the person's chair; the profile is
// one player carried from game to game.
class SimEffects : public TableEffects {
 public:
  SimEffects(std::uint32_t seed, bool verbose) : random_(seed), verbose_(verbose) {}

  PlayerStanding Player;
  int Hands = 0;
  BiddingRecord Bidding;

  PlayerStanding LoadPlayerProfile() override { return Player; }
  std::uint32_t ShuffleSeed() override { return static_cast<std::uint32_t>(random_()); }
  void HandDealt() override {
    ++Hands;
    if (!verbose_) return;
    std::cout << "hand " << Hands << ", first bidder " << state_->FirstBidder << "\n";
    for (int seat = 1; seat <= SeatCount; ++seat) {
      std::cout << "  seat " << seat << ": " << HandText(*state_, seat) << "\n";
    }
  }
  void HandScored(const HandScore& score) override {
    Bidding.Count(*state_, score);
    if (!verbose_) return;
    std::cout << "  bids";
    for (int seat = 1; seat <= SeatCount; ++seat) std::cout << " " << state_->Bids[seat];
    std::cout << ", tricks";
    for (int seat = 1; seat <= SeatCount; ++seat) std::cout << " " << state_->SeatTricks[seat];
    std::cout << ", hand " << score.RoundScore[1] << " / " << score.RoundScore[2] << ", score "
              << score.NewScore[1] << " / " << score.NewScore[2] << "\n";
  }
  void Watch(const TableState& state) { state_ = &state; }

 private:
  std::mt19937 random_;
  bool verbose_;
  const TableState* state_ = nullptr;
};

QJsonArray Pair(const OneBased<std::int32_t, 2>& values) {
  return QJsonArray{values[1], values[2]};
}

}  // namespace

int RunGames(std::span<char*> args) {
  const GameOptions options = ParseOptions(args);
  const std::uint32_t seed =
      options.Seeded
          ? options.Seed
          : static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
  SimEffects effects(seed, options.Verbose);
  effects.Player.Name = "Sim";
  Table table;
  effects.Watch(table.State);
  OneBased<int, 2> wins;
  int draws = 0;
  int hands = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int game = 1; game <= options.Games; ++game) {
    effects.Hands = 0;
    PlayWholeGame(table, effects);
    const TableState& state = table.State;
    const int winner = state.GameResult > 0 ? 2 : state.GameResult < 0 ? 1 : 0;
    if (winner == 0)
      ++draws;
    else
      ++wins[winner];
    hands += effects.Hands;
    effects.Player.Games += 1;
    effects.Player.Score = state.ScoreAfter;
    const QJsonObject line{{"game", game},
                           {"hands", effects.Hands},
                           {"score", Pair(state.TeamScore)},
                           {"bags", Pair(state.TeamBags)},
                           {"winner", winner}};
    std::cout << QJsonDocument(line).toJson(QJsonDocument::Compact).toStdString() << std::endl;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  QJsonObject summary{{"games", options.Games},
                      {"wins", QJsonArray{wins[1], wins[2]}},
                      {"draws", draws},
                      {"averageHands", static_cast<double>(hands) / options.Games}};
  effects.Bidding.AddTo(summary);
  std::cout << QJsonDocument(summary).toJson(QJsonDocument::Compact).toStdString() << "\n";
  // Timing varies from run to run, so it stays off standard output.
  std::cerr << options.Games << " games in " << seconds << " s, " << options.Games / seconds
            << " games per second\n";
  return 0;
}

}  // namespace vantor::sim
