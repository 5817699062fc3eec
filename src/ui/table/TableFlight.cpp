#include "TableFlight.h"

#include <array>

#include "CardFlight.h"
#include "FlightOverlay.h"
#include "PictureBox.h"
#include "TableGeometry.h"
#include "TableScreen.h"
#include "TrickPlay.h"

namespace vantor {

void TableScreen::CreateFlight() {
  flightOverlay_ = new FlightOverlay(this);
  flightCards_ = std::make_unique<TableFlightCards>(look_.Cards());
  cardFlight_ = std::make_unique<CardFlight>(*flightOverlay_, *flightCards_,
                                             [this] { return settings_.GameSpeed; });
}

void TableScreen::FlyPlayedCard(SeatIndex seat, int slot, CardCode card) {
  const PictureBox* hand = handBoxes_[seat - 1];
  // The person's card leaves from where he clicked it, the others' from the middle of their hands.
  const std::vector<int>& positions = handPositions_[seat - 1];
  const int left = seat == 4 && slot >= 1 && slot <= static_cast<int>(positions.size())
                       ? positions[slot - 1]
                       : (hand->width() - look_.CardSize().width()) / 2;
  const QPoint from = hand->pos() + QPoint(left, 0);
  DrawHand(seat, false);
  const QPoint to = trickArea_->pos() + CentreCell(seat).topLeft();
  cardFlight_->FlyCard(from.x(), from.y(), to.x(), to.y(), card, true);
  DrawPlayedCard(seat, card);
  repaint();
}

void TableScreen::SweepTrickOff(SeatIndex winner) {
  const TableState& state = table_.State;
  // Off the winner's edge, level with the middle of his hand.
  const QRect hand = handBoxes_[winner - 1]->geometry();
  const QPoint middle(hand.center().x() - look_.CardSize().width() / 2, hand.top());
  QPoint end;
  switch (winner) {
    case 1: end = QPoint(-look_.CardSize().width(), middle.y()); break;
    case 2: end = QPoint(middle.x(), -look_.CardSize().height()); break;
    case 3: end = QPoint(width() + look_.CardSize().width(), middle.y()); break;
    default: end = QPoint(middle.x(), height()); break;
  }
  std::array<SweepCard, 4> trick;
  for (int position = 1; position <= 4; ++position) {
    const SeatIndex seat = SeatAtPosition(state.ShownLeader, position);
    trick[position - 1] = {trickArea_->pos() + CentreCell(seat).topLeft(), end,
                           state.TrickCards[position]};
  }
  // The sweep starts from the bare table.
  RestoreCentreCell(0);
  cardFlight_->SweepTrick(trick);
  Wait(200);
}

}  // namespace vantor
