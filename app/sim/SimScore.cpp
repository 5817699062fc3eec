#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <iostream>
#include <numeric>

#include "Scoring.h"
#include "SimCommands.h"
#include "SimInput.h"

namespace vantor::sim {
namespace {

constexpr int ScoreRange = 100000;
constexpr int BagsRange = 99;

class ScoreCapture : public TableEffects {
 public:
  HandScore Score;
  void HandScored(const HandScore& score) override { Score = score; }
};

QJsonArray Pair(const OneBased<int, 2>& values) { return QJsonArray{values[1], values[2]}; }

}  // namespace

int RunScore(std::span<char*> args) {
  if (!args.empty()) throw InputError("score takes no arguments, only JSON on standard input");
  const QJsonObject input = ReadInputObject();
  const auto bids = IntArray(input, "bids", 4, 0, 13);
  const auto seatTricks = IntArray(input, "seatTricks", 4, 0, 13);
  const auto teamScore = IntArray(input, "teamScore", 2, -ScoreRange, ScoreRange);
  const auto teamBags = IntArray(input, "teamBags", 2, 0, BagsRange);
  if (std::accumulate(seatTricks.begin(), seatTricks.end(), 0) != CardsPerHand) {
    throw InputError("\"seatTricks\" must add up to 13");
  }

  Table table;
  TableState& state = table.State;
  for (int seat = 1; seat <= SeatCount; ++seat) {
    state.Bids[seat] = bids[static_cast<std::size_t>(seat - 1)];
    state.SeatTricks[seat] = seatTricks[static_cast<std::size_t>(seat - 1)];
    state.TeamTricks[PartnershipOf(seat)] += state.SeatTricks[seat];
  }
  for (int team = 1; team <= 2; ++team) {
    state.TeamScore[team] = teamScore[static_cast<std::size_t>(team - 1)];
    state.TeamBags[team] = teamBags[static_cast<std::size_t>(team - 1)];
  }
  state.GameRunning = true;
  state.Phase = Phase::HandPlayed;
  ScoreCapture effects;
  ScoreHand(table, effects);

  const HandScore& score = effects.Score;
  const QJsonObject output{
      {"order", Pair(score.Order)},
      {"tricks", Pair(score.Tricks)},
      {"orderScore", Pair(score.OrderScore)},
      {"zeroScore", Pair(score.ZeroScore)},
      {"bust", Pair(score.Bust)},
      {"bustAll", Pair(score.BustAll)},
      {"roundScore", Pair(score.RoundScore)},
      {"oldScore", Pair(score.OldScore)},
      {"newScore", Pair(score.NewScore)},
      {"teamBags", Pair(state.TeamBags)},
      {"gameOver", state.GameOver},
  };
  std::cout << QJsonDocument(output).toJson(QJsonDocument::Compact).toStdString() << "\n";
  return 0;
}

}  // namespace vantor::sim
