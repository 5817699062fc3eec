#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <cmath>
#include <iostream>
#include <random>
#include <string>

#include "BiddingRecord.h"
#include "SelfPlay.h"
#include "SimCommands.h"
#include "SimInput.h"

namespace vantor::sim {
namespace {

// The two players of a partnership: "expert", "classic", or one of each as
// "expert/classic" (the first sits at the partnership's lower seat).
struct TeamSpec {
  std::string Name;
  PlayerLevel First = PlayerLevel::Classic;
  PlayerLevel Second = PlayerLevel::Classic;
};

struct MatchOptions {
  int Games = 2;
  std::uint32_t Seed = 1;
  OneBased<TeamSpec, 2> Teams;
  ExpertBudget Budget;
};

// A minute a decision is more than anyone would wait, and keeps the deals countable.
constexpr int MaxBudgetMs = 60000;

PlayerLevel LevelNamed(const std::string& name) {
  if (name == "expert") return PlayerLevel::Expert;
  if (name == "classic") return PlayerLevel::Classic;
  throw InputError("a team is \"expert\", \"classic\" or two of them joined by \"/\", not \"" +
                   name + "\"");
}

TeamSpec TeamNamed(const std::string& name) {
  const auto slash = name.find('/');
  const std::string first = name.substr(0, slash);
  const std::string second = slash == std::string::npos ? first : name.substr(slash + 1);
  return {name, LevelNamed(first), LevelNamed(second)};
}

MatchOptions ParseOptions(std::span<char*> args) {
  MatchOptions options;
  options.Teams[1] = TeamNamed("expert");
  options.Teams[2] = TeamNamed("classic");
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string arg = args[i];
    if (i + 1 >= args.size()) throw InputError("unknown argument \"" + arg + "\"");
    const std::string value = args[++i];
    try {
      if (arg == "--games") {
        options.Games = std::stoi(value);
      } else if (arg == "--seed") {
        options.Seed = static_cast<std::uint32_t>(std::stoul(value));
      } else if (arg == "--budget-ms") {
        const int ms = std::stoi(value);
        if (ms < 1 || ms > MaxBudgetMs) {
          throw InputError("--budget-ms must lie between 1 and " + std::to_string(MaxBudgetMs));
        }
        options.Budget = BudgetForMilliseconds(ms);
      } else if (arg == "--team1" || arg == "--team2") {
        options.Teams[arg == "--team1" ? 1 : 2] = TeamNamed(value);
      } else {
        throw InputError("unknown argument \"" + arg + "\"");
      }
    } catch (const std::logic_error&) {
      throw InputError("\"" + arg + "\" needs a number");
    }
  }
  if (options.Games < 2 || options.Games % 2 != 0) {
    throw InputError("--games must be even and at least 2: every deal is played twice");
  }
  return options;
}

constexpr int ProgressPairs = 50;

// Every game of a pair deals the same hands in the same order.
class MatchEffects : public TableEffects {
 public:
  BiddingRecord Bidding;
  PlayerStanding Player;

  void StartGame(std::uint32_t seed, const TableState& state) {
    random_.seed(seed);
    Bidding = {};
    state_ = &state;
  }
  PlayerStanding LoadPlayerProfile() override { return Player; }
  std::uint32_t ShuffleSeed() override { return static_cast<std::uint32_t>(random_()); }
  void HandScored(const HandScore& score) override { Bidding.Count(*state_, score); }

 private:
  std::mt19937 random_;
  const TableState* state_ = nullptr;
};

void Seat(Table& table, const TeamSpec& team, int partnership) {
  table.Levels.Seats[partnership] = team.First;
  table.Levels.Seats[partnership + 2] = team.Second;
}

int ExpertSeats(const ComputerLevels& levels) {
  int count = 0;
  for (PlayerLevel level : levels.Seats) count += level == PlayerLevel::Expert;
  return count;
}

// Wilson's 95 % interval of a win rate.
QJsonArray WinInterval(double wins, int games) {
  constexpr double z = 1.96;
  const double rate = wins / games;
  const double centre = (rate + z * z / (2.0 * games)) / (1.0 + z * z / games);
  const double half = z * std::sqrt(rate * (1 - rate) / games + z * z / (4.0 * games * games)) /
                      (1.0 + z * z / games);
  return QJsonArray{Rounded(100.0 * (centre - half), 1), Rounded(100.0 * (centre + half), 1)};
}

}  // namespace

int RunMatch(std::span<char*> args) {
  const MatchOptions options = ParseOptions(args);
  std::mt19937 dealSeeds(options.Seed);
  MatchEffects effects;
  effects.Player.Name = "Sim";
  BiddingRecord total;
  OneBased<int, 2> wins;
  int draws = 0;
  long long expertDecisions = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int pair = 0; pair < options.Games / 2; ++pair) {
    const std::uint32_t seed = static_cast<std::uint32_t>(dealSeeds());
    for (const bool swapped : {false, true}) {
      Table table;
      table.Levels.Budget = options.Budget;
      Seat(table, options.Teams[1], swapped ? 2 : 1);
      Seat(table, options.Teams[2], swapped ? 1 : 2);
      effects.Player.Games = pair;
      effects.StartGame(seed, table.State);
      PlayWholeGame(table, effects);
      total.Add(effects.Bidding, swapped);
      expertDecisions +=
          static_cast<long long>(effects.Bidding.Hands) * ExpertSeats(table.Levels) * CardsPerHand;
      const int result = swapped ? -table.State.GameResult : table.State.GameResult;
      if (result == 0)
        ++draws;
      else
        ++wins[result < 0 ? 1 : 2];
    }
    // A long match shows how it stands, so that one cut short still tells something.
    if ((pair + 1) % ProgressPairs == 0) {
      std::cerr << "after " << 2 * (pair + 1) << " games: " << wins[1] << " - " << wins[2] << ", "
                << draws << " drawn" << std::endl;
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  QJsonObject summary{
      {"games", options.Games},
      {"teams", QJsonArray{QString::fromStdString(options.Teams[1].Name),
                           QString::fromStdString(options.Teams[2].Name)}},
      {"wins", QJsonArray{wins[1], wins[2]}},
      {"draws", draws},
      {"team1WinPercent", Rounded(100.0 * (wins[1] + 0.5 * draws) / options.Games, 1)},
      {"team1WinInterval95", WinInterval(wins[1] + 0.5 * draws, options.Games)},
      {"pointsPerHand", QJsonArray{Rounded(static_cast<double>(total.Points[1]) / total.Hands, 1),
                                   Rounded(static_cast<double>(total.Points[2]) / total.Hands, 1)}},
      {"hands", total.Hands}};
  total.AddTo(summary);
  std::cout << QJsonDocument(summary).toJson(QJsonDocument::Compact).toStdString() << "\n";
  std::cerr << options.Games << " games in " << seconds << " s";
  if (expertDecisions > 0) {
    std::cerr << ", " << 1000.0 * seconds / static_cast<double>(expertDecisions)
              << " ms per expert decision (" << expertDecisions << " decisions)";
  }
  std::cerr << "\n";
  return 0;
}

}  // namespace vantor::sim
