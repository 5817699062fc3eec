#pragma once

#include <QTest>

#include "Bidding.h"
#include "ComputerBid.h"
#include "PictureBox.h"
#include "TForm1.h"
#include "TFormTorg.h"

namespace vantor::testing_support {

// A left click on a card of the person's hand.
inline void ClickCard(TForm1& form, int slot) {
  PictureBox* hand = form.ImageCards(4);
  const int x = form.HandPositions(4)[slot - 1] + 2;
  QTest::mouseClick(hand, Qt::LeftButton, {}, QPoint(x, hand->height() / 2));
}

// The button of the open bid dialog the computer would press in the
// person's chair; returns the bid.
inline int BidAsComputer(TForm1& form) {
  const TableState& state = form.GameTable().State;
  TableState scratch = state;
  ComputerBid(scratch, 4, NotBid);
  const int bid = NearestAllowedBid(state.Bids[2], scratch.Bids[4]);
  form.FormTorg()->BidButton(bid == 0 ? TFormTorg::NilButton : bid)->click();
  return bid;
}

}  // namespace vantor::testing_support
