#include "Scoring.h"

#include "Deck.h"
#include "GameEnd.h"

namespace vantor {

HandScore ScoreTheHand(TableState& state) {
  HandScore score;
  for (int team = 2; team >= 1; --team) {
    const SeatIndex first = team;  // seats 1 and 3, or 2 and 4
    const int bid = state.Bids[first] + state.Bids[first + 2];
    const int tricks = state.TeamTricks[team];
    score.Order[team] = bid;
    score.Tricks[team] = tricks;
    score.OrderScore[team] = tricks >= bid ? 10 * bid : -10 * bid;
    score.ZeroScore[team] = 0;
  }
  // Every nil counts on its own: partners who both bid nil may win or lose twice, or
  // break even, and a made nil never vanishes behind the partner's failed one.
  for (SeatIndex seat = 1; seat <= SeatCount; ++seat) {
    if (state.Bids[seat] == 0) {
      score.ZeroScore[PartnershipOf(seat)] += state.SeatTricks[seat] == 0 ? NilValue : -NilValue;
    }
  }
  for (int team = 1; team <= 2; ++team) {
    const int over =
        score.Tricks[team] > score.Order[team] ? score.Tricks[team] - score.Order[team] : 0;
    score.Bust[team] = over;
    score.BustAll[team] = state.TeamBags[team] + over;
    score.RoundScore[team] = score.OrderScore[team] + score.ZeroScore[team] + over;
    state.TeamBags[team] += over;
  }
  // One penalty per hand at most; a remainder of ten or more waits for the next hand.
  for (int team = 2; team >= 1; --team) {
    if (state.TeamBags[team] >= BagLimit) {
      score.RoundScore[team] -= BagPenalty;
      state.TeamBags[team] -= BagLimit;
    }
  }
  for (int team = 1; team <= 2; ++team) {
    score.OldScore[team] = state.TeamScore[team];
    state.TeamScore[team] += score.RoundScore[team];
    score.NewScore[team] = state.TeamScore[team];
  }
  return score;
}

bool IsGameOver(const OneBased<std::int32_t, 2>& teamScore) {
  for (const int score : teamScore) {
    if (score >= WinningScore || score <= LosingScore) return true;
  }
  return false;
}

namespace {

void SetButtonsAfterScoring(Table& table, TableEffects& effects) {
  TableControls& controls = table.Controls;
  const TableSeating& seating = table.Seating;
  const bool over = table.State.GameOver;
  const bool leads = seating.TournamentMode ? seating.TournamentSeat == 1 : seating.LanRole == 1;
  if (AgainstComputer(seating)) {
    controls.ActionEnabled = !over;
    controls.ExitEnabled = over;
  } else if (over) {
    controls.ActionEnabled = false;
    controls.ExitEnabled = seating.TournamentMode ? leads : true;
  } else if (leads) {
    // The dealing instance holds back so every peer has seen the scores.
    controls.ActionEnabled = false;
    controls.ExitEnabled = false;
    effects.Wait(3000);
    controls.ActionEnabled = true;
  } else {
    controls.ActionEnabled = false;
    controls.ExitEnabled = false;
  }
}

}  // namespace

void ScoreHand(Table& table, TableEffects& effects) {
  TableState& state = table.State;
  const HandScore score = ScoreTheHand(state);
  effects.HandScored(score);
  state.Phase = Phase::HandScored;
  if (score.RoundScore[2] != score.RoundScore[1]) {
    effects.PlaySound(
        score.RoundScore[2] > score.RoundScore[1] ? GameSound::HandWon : GameSound::HandLost,
        false);
  }
  table.Controls.Action = ActionCaption::NextGame;
  if (table.ShowCardsAtEnd) {
    DealHands(state, OwnNumber(table.Seating));
    effects.AllHandsShown();
  }
  state.GameOver = IsGameOver(state.TeamScore);
  SetButtonsAfterScoring(table, effects);
  state.GameResult = state.TeamScore[2] - state.TeamScore[1];
  state.ScoreAfter = state.ScoreBefore + state.GameResult;
  if (state.GameOver) {
    effects.Wait(1000);
    PlayResultSound(effects, state.GameResult);
    effects.ShowGameInfo();
  }
}

}  // namespace vantor
