#include "HandFlow.h"

#include "Bidding.h"
#include "Deck.h"
#include "GameEnd.h"
#include "Scoring.h"
#include "TrickPlay.h"

namespace vantor {
namespace {

constexpr int BidInterval = 200;
constexpr int PlayInterval = 300;
constexpr int MenuInterval = 20;

void StartNewGame(TableState& state) {
  state.TeamScore.fill(0);
  state.TeamBags.fill(0);
  state.HandNo = 0;
  state.KeepHandNo = false;
  state.GameResult = 0;
  state.ScoreAfter = 0;
}

void ResetHandFields(TableState& state) {
  state.TrumpBroken = false;
  state.TrumpSuit = SuitChar::Spades;
  state.TrickCards.fill(EmptyCard);
  state.TrickRanks.fill(NoRank);
  state.LedSuit = SuitChar::None;
  state.TeamTricks.fill(0);
  state.PlayedNext = 1;
  state.TrickNo = 1;
  state.TrickPosition = 1;
  state.GameOver = false;
  state.HandStartState = HandDealt;
}

SeatIndex ChooseFirstBidder(const TableState& state, const TableSeating& seating) {
  const int handNo = state.HandNo & 0xFF;
  const int c = AgainstComputer(seating) ? (state.GamesCounter + handNo) % 4 : handNo % 4;
  return LocalSeat(OwnNumber(seating), c + 1);
}

bool IsComputerTurn(const Table& table, SeatIndex seat) {
  const TableSeating& seating = table.Seating;
  if (seating.TournamentMode) return false;
  if (!seating.LanMode) return seat >= 1 && seat <= 3;
  // A LAN server with one client plays seats 1 and 3 for the absent people.
  return seating.LanRole == 1 && (seat == 1 || seat == 3) && seating.LastClientSlot == 0;
}

void ShowMenu(Table& table) {
  table.Controls.Visible = false;
  table.Controls.TimerInterval = MenuInterval;
  table.Controls.TimerEnabled = true;
  table.MenuUp = true;
  table.State.GameRunning = false;
}

}  // namespace

void NewHand(Table& table, TableEffects& effects, bool continueGame) {
  TableState& state = table.State;
  TableSeating& seating = table.Seating;
  table.Controls.Visible = true;
  effects.TableOpened();
  if (!continueGame) {
    StartNewGame(state);
    const PlayerStanding& player = table.Player = effects.LoadPlayerProfile();
    state.ScoreBefore = player.Score;
    state.GamesCounter = player.Games + 1;
    if (AgainstComputer(seating)) {
      seating.SeatNames[1] = seating.SeatNames[2] = seating.SeatNames[3] = "PC";
      seating.SeatNames[4] = player.Name;
    }
  }
  if (!state.KeepHandNo) state.HandNo += 1;
  if (AgainstComputer(seating) || (seating.LanMode && seating.LanRole == 1)) {
    ResetHands(state);
    ShuffleDeck(state, effects.ShuffleSeed());
    if (seating.LanMode) effects.Announce({ActionKind::Deal});
  }
  ResetHandFields(state);
  state.FirstBidder = ChooseFirstBidder(state, seating);
  state.Phase = BiddingPhase(state.FirstBidder);
  for (auto& row : state.VoidTable) row.fill(false);
  state.Bids.fill(NotBid);
  state.SeatTricks.fill(0);
  state.GameRunning = true;

  TableControls& controls = table.Controls;
  controls.Action = ActionCaption::ToBegin;
  controls.ActionEnabled = seating.TournamentMode ? seating.TournamentSeat == 1
                                                  : !seating.LanMode || seating.LanRole == 1;
  controls.ExitEnabled = false;
  DealHands(state, OwnNumber(seating));
  effects.HandDealt();
  effects.PlaySound(GameSound::Deal, false);
  controls.TimerInterval = BidInterval;
  controls.TimerEnabled = false;
}

void TableTick(Table& table, TableEffects& effects) {
  TableState& state = table.State;
  if (!state.GameRunning) return;
  if (PlayHasBegun(state.Phase)) table.Controls.TimerInterval = PlayInterval;

  const SeatIndex bidder = BiddingSeat(state.Phase);
  const SeatIndex player = PlayingSeat(state.Phase);
  if (bidder != 0 && IsComputerTurn(table, bidder)) {
    BidTurn(table, effects, bidder, state.Bids[bidder], true);
    AdvanceBidder(table, effects);
  } else if (state.Phase == Phase::BidsComplete) {
    effects.BidSumsShown();
    state.Phase = PlayingPhase(state.FirstBidder);
    state.Leader = state.FirstBidder;
    state.ShownLeader = state.Leader;
  } else if (player != 0 && IsComputerTurn(table, player)) {
    PlayCard(table, effects, player, LevelCard(state, player, table.Levels), true);
    if (state.TrickPosition == 5) {
      if (table.Seating.LanMode) effects.Wait(1000);
      table.Controls.ActionEnabled = true;
    }
  } else if (state.Phase == Phase::HandPlayed) {
    ScoreHand(table, effects);
  }
}

void ActionButton(Table& table, TableEffects& effects) {
  TableState& state = table.State;
  TableControls& controls = table.Controls;
  if (!controls.ActionEnabled) return;
  if (state.HandStartState == HandDealt) {
    state.HandStartState = HandBegun;
    controls.ActionEnabled = false;
    controls.Action = ActionCaption::Ok;
    if (state.Phase == Phase::PersonBids) effects.ShowBidDialog();
    controls.TimerEnabled = true;
    if (!AgainstComputer(table.Seating)) effects.Announce({ActionKind::Begin});
  } else if (state.Phase == Phase::TrickComplete) {
    CollectTrick(table, effects);
    if (!AgainstComputer(table.Seating)) effects.Announce({ActionKind::TrickCollected});
  } else if (state.Phase == Phase::HandScored && !table.Seating.TournamentMode) {
    controls.TimerEnabled = false;
    NewHand(table, effects, true);
  } else if (state.Phase == Phase::HandScored) {
    effects.Announce({ActionKind::NextHand});
  }
}

void LeaveGame(Table& table, TableEffects& effects) {
  if (!table.State.GameRunning) return;
  if (!table.Seating.TournamentMode) effects.AbandonProfile();
  ShowMenu(table);
  effects.CloseLan();
  effects.ReturnedToMenu();
}

void InterruptGame(Table& table, TableEffects& effects) {
  if (!table.State.GameRunning) return;
  ShowMenu(table);
  effects.PlaySound(GameSound::GameInterrupted, false);
  effects.ReturnedToMenu();
}

void PeerDeckArrived(Table& table, TableEffects& effects,
                     const OneBased<CardCode, DeckSize>& deck) {
  TableState& state = table.State;
  ResetHands(state);
  state.Deck = deck;
  for (int i = 1; i <= DeckSize; ++i) state.DeckRanks[i] = RankValueOf(deck[i]);
  NewHand(table, effects, true);
}

void PeerShow(Table& table, TableEffects& effects) {
  table.State.HandStartState = HandBegun;
  table.Controls.Action = ActionCaption::Ok;
  table.Controls.TimerEnabled = true;
  if (table.State.Phase == Phase::PersonBids) effects.ShowBidDialog();
}

void PeerBid(Table& table, TableEffects& effects, int bid) {
  TableState& state = table.State;
  const SeatIndex seat = BiddingSeat(state.Phase);
  state.Bids[seat] = bid;
  BidTurn(table, effects, seat, bid, false);
  AdvanceBidder(table, effects);
}

void PeerCard(Table& table, TableEffects& effects, int slot) {
  TableState& state = table.State;
  PlayCard(table, effects, PlayingSeat(state.Phase), slot, false);
  if (state.Phase == Phase::TrickComplete && table.Seating.LanRole == 1) {
    effects.Wait(2000);
    table.Controls.ActionEnabled = true;
  }
}

void PeerSlit(Table& table, TableEffects& effects) { CollectTrick(table, effects); }

}  // namespace vantor
