#include "EndgameSolver.h"

#include <algorithm>
#include <limits>

#include "PlayoutPolicy.h"

namespace vantor::expert {
namespace {

double Search(const Position& position, int team, const Outlook& outlook, double alpha,
              double beta) {
  if (position.Over()) return HandValue(position, team, outlook);
  const bool maximising = position.ToPlay() % 2 == team;
  double best = maximising ? -std::numeric_limits<double>::infinity()
                           : std::numeric_limits<double>::infinity();
  for (CardMask rest = DistinctCards(position, LegalCards(position)); rest != 0; rest &= rest - 1) {
    Position next = position;
    Play(next, Lowest(rest));
    const double value = Search(next, team, outlook, alpha, beta);
    if (maximising) {
      best = std::max(best, value);
      alpha = std::max(alpha, value);
    } else {
      best = std::min(best, value);
      beta = std::min(beta, value);
    }
    if (alpha >= beta) break;
  }
  return best;
}

}  // namespace

double SolveEndgame(const Position& position, int team, const Outlook& outlook) {
  return Search(position, team, outlook, -std::numeric_limits<double>::infinity(),
                std::numeric_limits<double>::infinity());
}

double PlayOut(Position position, int team, const Outlook& outlook, int endgameCards) {
  while (!position.Over()) {
    if (position.CardsLeft() <= endgameCards) return SolveEndgame(position, team, outlook);
    Play(position, PolicyCard(position));
  }
  return HandValue(position, team, outlook);
}

}  // namespace vantor::expert
