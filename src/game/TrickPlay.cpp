#include "TrickPlay.h"

#include "Hand.h"

namespace vantor {
namespace {

// The position of the highest card of the suit in the trick, 0 when it has none.
int HighestOfSuit(const TableState& state, unsigned char suit) {
  int best = 0;
  int bestPosition = 0;
  for (int position = 1; position <= 4; ++position) {
    if (state.TrickCards[position].Suit == suit && state.TrickRanks[position] > best) {
      best = state.TrickRanks[position];
      bestPosition = position;
    }
  }
  return bestPosition;
}

}  // namespace

SeatIndex SeatAtPosition(SeatIndex leader, int position) {
  return (leader + position - 2) % SeatCount + 1;
}

void PlayCard(Table& table, TableEffects& effects, SeatIndex seat, int slot, bool announce) {
  TableState& state = table.State;
  if (announce && (table.Seating.LanMode || table.Seating.TournamentMode)) {
    effects.Announce({ActionKind::Card, slot});
  }
  const int position = state.TrickPosition;
  const CardCode card = state.Hands[seat][slot];
  state.TrickCards[position] = card;
  state.TrickRanks[position] = state.HandRanks[seat][slot];
  if (position == 1) state.LedSuit = card.Suit;
  state.CardsLeft[seat] -= 1;
  state.Hands[seat][slot] = EmptyCard;
  state.HandRanks[seat][slot] = NoRank;
  SortHand(state, seat);
  effects.CardPlayed(seat, slot, position);

  const bool spade = card.Suit == SuitChar::Spades;
  effects.PlaySound(spade && !state.TrumpBroken ? GameSound::TrumpBroken : GameSound::Card, true);
  if (position != 1 && card.Suit != state.LedSuit) {
    state.VoidTable[seat][SuitIndexOf(state.LedSuit)] = true;
  }
  if (spade) state.TrumpBroken = true;
  state.Phase = PlayingPhase(NextSeat(seat));
  state.TrickPosition = static_cast<std::uint8_t>(position + 1);
  if (state.TrickPosition == 5) {
    TrickWinner(table, effects);
    state.Phase = Phase::TrickComplete;
  }
}

void TrickWinner(Table& table, TableEffects& effects) {
  TableState& state = table.State;
  int position = HighestOfSuit(state, state.TrumpSuit);
  if (position == 0) position = HighestOfSuit(state, state.LedSuit);
  const SeatIndex winner = SeatAtPosition(state.Leader, position);
  state.Leader = winner;
  state.TeamTricks[PartnershipOf(winner)] += 1;
  state.SeatTricks[winner] += 1;
  effects.TrickDecided();
}

void CollectTrick(Table& table, TableEffects& effects) {
  TableState& state = table.State;
  effects.TrickCollected(state.Leader);
  // The next trick is drawn from its leader's place whether or not the cards flew.
  state.ShownLeader = state.Leader;
  state.TrickPosition = 1;
  state.Phase = PlayingPhase(state.Leader);
  for (int position = 1; position <= 4; ++position) {
    state.PlayedList[state.PlayedNext] = state.TrickCards[position];
    state.PlayedNext += 1;
    state.TrickCards[position] = EmptyCard;
    state.TrickRanks[position] = NoRank;
  }
  state.LedSuit = SuitChar::None;
  state.TrickNo += 1;
  table.Controls.ActionEnabled = false;
  bool handPlayed = true;
  for (int seat = 1; seat <= SeatCount; ++seat)
    handPlayed = handPlayed && state.CardsLeft[seat] == 0;
  if (handPlayed) state.Phase = Phase::HandPlayed;
}

bool MayCollect(const TableSeating& seating) {
  if (seating.TournamentMode) return seating.TournamentSeat == 1;
  return !seating.LanMode || seating.LanRole == 1;
}

bool PersonPlays(Table& table, TableEffects& effects, int slot) {
  TableState& state = table.State;
  if (!state.GameRunning || state.Phase != Phase::PersonPlays) return false;
  if (slot < 1 || slot > state.CardsLeft[4]) return false;
  if (IllegalCard(state, 4, slot) != Illegal::None) {
    effects.PlaySound(GameSound::CardRefused, false);
    return false;
  }
  PlayCard(table, effects, 4, slot, true);
  if (state.Phase == Phase::TrickComplete && MayCollect(table.Seating)) {
    table.Controls.ActionEnabled = true;
  }
  return true;
}

}  // namespace vantor
