#include <iostream>
#include <span>
#include <string_view>

#include "SimCommands.h"
#include "SimInput.h"

namespace {

struct Command {
  std::string_view Name;
  int (*Run)(std::span<char*> args);
  std::string_view Usage;
};

constexpr Command Commands[] = {
    {"game", vantor::sim::RunGames, "game --games N [--seed S] [--verbose]"},
    {"match", vantor::sim::RunMatch,
     "match --games N [--seed S] [--team1 T] [--team2 T] [--budget-ms M]  (T: expert, classic, "
     "expert/classic)"},
    {"score", vantor::sim::RunScore,
     "score < {\"bids\":[4],\"seatTricks\":[4],\"teamScore\":[2],\"teamBags\":[2]}"},
    {"bid", vantor::sim::RunBid,
     "bid < {\"seat\":s,\"hand\":[13 cards],\"bids\":[4],\"first\":f[,\"given\":g]}"},
    {"play", vantor::sim::RunPlay,
     "play < {\"seat\":s,\"hand\":[..],\"trick\":[..],\"played\":[..],\"bids\":[4],\"tricks\":[4],"
     "\"voids\":{\"1\":\"hc\"},\"broken\":b,\"cardsLeft\":[4][,\"first\":f]}"},
    {"calendar", vantor::sim::RunCalendar,
     "calendar --date YYYY-MM-DD [--lang en|ru|de|fr|es|zh|it|cs|ja|ko]"},
};

int Usage() {
  std::cerr << "usage:\n";
  for (const Command& command : Commands) std::cerr << "  vantor-sim " << command.Usage << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string_view name = argv[1];
  for (const Command& command : Commands) {
    if (command.Name != name) continue;
    try {
      return command.Run(std::span<char*>(argv + 2, static_cast<std::size_t>(argc - 2)));
    } catch (const vantor::sim::InputError& error) {
      std::cerr << "vantor-sim " << name << ": " << error.what() << "\n";
      return 2;
    }
  }
  return Usage();
}
