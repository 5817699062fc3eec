// The person's keys at the table: the arrows choose a card of his hand among
// those he may play, Enter or Space plays it at his turn and otherwise press
// the action button (or the exit button when the action button rests).
#include <QKeyEvent>
#include <QPainter>

#include "GameDriver.h"
#include "Hand.h"
#include "HandSelection.h"
#include "PictureBox.h"
#include "TableScreen.h"

namespace vantor {
namespace {

constexpr QColor SelectionColour(255, 215, 0);

bool IsPress(const QKeyEvent* event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
         event->key() == Qt::Key_Space;
}

}  // namespace

bool TableScreen::PersonsTurn() const {
  const TableState& state = table_.State;
  return state.GameRunning && state.Phase == Phase::PersonPlays;
}

int TableScreen::FramedSlot() const {
  if (!keyboardHand_ || !PersonsTurn()) return 0;
  // While a card is being played the hand has already shrunk.
  const TableState& state = table_.State;
  const bool held = selectedSlot_ >= 1 && selectedSlot_ <= state.CardsLeft[4];
  return held && IllegalCard(state, 4, selectedSlot_) == Illegal::None ? selectedSlot_ : 0;
}

bool TableScreen::TableKey(QKeyEvent* event) {
  const TableState& state = table_.State;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
      if (!keyboardHand_) {
        // The first arrow shows where the selection stands.
        keyboardHand_ = true;
        selectedSlot_ = SettledSelection(state, 1);
      } else if (event->key() == Qt::Key_Home) {
        selectedSlot_ = SettledSelection(state, 1);
      } else if (event->key() == Qt::Key_End) {
        selectedSlot_ = SettledSelection(state, state.CardsLeft[4]);
      } else {
        selectedSlot_ = MovedSelection(state, selectedSlot_, event->key() == Qt::Key_Left ? -1 : 1);
      }
      ShowSelection();
      return true;
    default: break;
  }
  if (!IsPress(event)) return false;
  if (PersonsTurn()) {
    if (FramedSlot() == 0) {
      keyboardHand_ = true;
      ShowSelection();
    } else {
      driver_.PlayCard(selectedSlot_);
    }
    return true;
  }
  return PressDefaultButton();
}

void TableScreen::ShowSelection() {
  if (keyboardHand_ && PersonsTurn()) selectedSlot_ = SettledSelection(table_.State, selectedSlot_);
  if (FramedSlot() != framedSlot_) DrawHand(4, false);
}

void TableScreen::DrawSelectionFrame(QPainter& painter) {
  framedSlot_ = FramedSlot();
  if (framedSlot_ == 0 || framedSlot_ > static_cast<int>(handPositions_[3].size())) return;
  const int width = look_.CardSize().width();
  const int pen = std::max(2, scale_.ScaleSize(3));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(SelectionColour, pen));
  painter.setBrush(Qt::NoBrush);
  const QRect card(handPositions_[3][framedSlot_ - 1], 0, width, handBoxes_[3]->height());
  painter.drawRoundedRect(card.adjusted(pen / 2, pen / 2, -(pen + 1) / 2, -(pen + 1) / 2), pen * 2,
                          pen * 2);
}

}  // namespace vantor
