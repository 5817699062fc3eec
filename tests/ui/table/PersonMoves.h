#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "BidDialog.h"
#include "Bidding.h"
#include "ComputerBid.h"
#include "GameDriver.h"
#include "LoginDialog.h"
#include "MainWindow.h"
#include "PictureBox.h"
#include "SkinButton.h"
#include "TableScreen.h"

namespace vantor::testing_support {

// "New Player" on the menu, a name in the login window and "Ok": the first hand is dealt.
inline void PressNewPlayer(MainWindow& form, const QString& name) {
  QTimer::singleShot(0, [name] {
    auto* login = qobject_cast<LoginDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(login, nullptr);
    login->NameField()->setText(name);
    login->OkButton()->click();
  });
  form.findChild<SkinButton*>("NewPlayerButton")->click();
}

// A left click on a card of the person's hand.
inline void ClickCard(MainWindow& form, int slot) {
  PictureBox* hand = form.TableView().HandBox(4);
  const int x = form.TableView().HandPositions(4)[slot - 1] + 2;
  QTest::mouseClick(hand, Qt::LeftButton, {}, QPoint(x, hand->height() / 2));
}

// The button of the open bid dialog the computer would press in the
// person's chair; returns the bid.
inline int BidAsComputer(MainWindow& form) {
  const TableState& state = form.Driver().GameTable().State;
  TableState scratch = state;
  ComputerBid(scratch, 4, NotBid);
  const int bid = NearestAllowedBid(state.Bids[2], scratch.Bids[4]);
  form.TableView().BidWindow()->BidButton(bid == 0 ? BidDialog::NilButton : bid)->click();
  return bid;
}

}  // namespace vantor::testing_support
