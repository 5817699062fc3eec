#include <QMouseEvent>
#include <QPainter>
#include <QThread>

#include "CursorSet.h"
#include "GameDriver.h"
#include "Hand.h"
#include "HandSpread.h"
#include "PictureBox.h"
#include "ProgramPictures.h"
#include "Salute.h"
#include "Scoring.h"
#include "Sound.h"
#include "TableScreen.h"
#include "TableSounds.h"
#include "TextDrawing.h"
#include "TextEntries.h"
#include "TrickPlay.h"
#include "UiText.h"

namespace vantor {
namespace {

int BidSum(const TableState& state, int team) {
  const int first = team;  // seats 1 and 3, or 2 and 4
  auto bid = [&](int seat) { return state.Bids[seat] == NotBid ? 0 : state.Bids[seat]; };
  return bid(first) + bid(first + 2);
}

}  // namespace

void TableScreen::TableOpened() {
  PlayMelody(false);
  look_.ChooseDealBack();
  emit Opened();
  show();
  Layout();
  // The keys go to the window, whose menu buttons are gone with the menu.
  window()->setFocus();
  for (int seat = 1; seat <= SeatCount; ++seat) speechBubbles_[seat - 1]->RepaintFromBackground();
  RestoreCentreCell(0);
}

void TableScreen::HandDealt() {
  const TableState& state = table_.State;
  for (int seat = 1; seat <= SeatCount; ++seat) {
    DrawHand(seat, false);
    const bool first = seat == state.FirstBidder;
    DrawSpeechBubble(seat, QString::fromStdString(table_.Seating.SeatNames[seat]), 'y', first,
                     first);
  }
  for (int board = 1; board <= 2; ++board) {
    DrawScoreBoard(board, state.TeamScore[board], true, EraseField, EraseField);
  }
  DrawRoundCounter();
  DrawChatStrip();
  roundCounter_->setToolTip(UiText(texts::Game) + ": " + QString::number(state.GamesCounter) +
                            " / " + (table_.Seating.TournamentMode ? "1" : "20"));
}

void TableScreen::BidShown(SeatIndex seat) {
  const TableState& state = table_.State;
  const bool first = seat == state.FirstBidder;
  DrawSpeechBubble(seat, UiText(texts::ITake) + " " + QString::number(state.Bids[seat]), 'b', first,
                   first);
}

void TableScreen::DrawBoardsWithBids(bool redraw) {
  const TableState& state = table_.State;
  for (int board = 1; board <= 2; ++board) {
    DrawScoreBoard(board, redraw ? state.TeamScore[board] : KeepField, redraw, BidSum(state, board),
                   state.TeamTricks[board]);
  }
}

void TableScreen::BidSumsShown() { DrawBoardsWithBids(false); }

void TableScreen::CardPlayed(SeatIndex seat, int slot, int position) {
  const CardCode card = table_.State.TrickCards[position];
  if (settings_.FlyingCards) {
    FlyPlayedCard(seat, slot, card);
    return;
  }
  DrawPlayedCard(seat, card);
  DrawHand(seat, false);
}

void TableScreen::DrawBidBubbles(SeatIndex pointer) {
  const TableState& state = table_.State;
  for (int seat = 1; seat <= SeatCount; ++seat) {
    // A nil bidder who has taken a trick is shown in red.
    const char colour = state.Bids[seat] == 0 && state.SeatTricks[seat] > 0 ? 'r' : 'b';
    DrawSpeechBubble(seat, UiText(texts::ITake) + " " + QString::number(state.Bids[seat]), colour,
                     seat == state.FirstBidder, seat == pointer);
  }
}

void TableScreen::TrickDecided() {
  DrawBoardsWithBids(false);
  DrawBidBubbles(table_.State.Leader);
}

void TableScreen::TrickCollected(SeatIndex winner) {
  if (settings_.FlyingCards) {
    SweepTrickOff(winner);
  } else {
    RestoreCentreCell(0);
  }
}

void TableScreen::HandScored(const HandScore& score) {
  DrawScoreTable(score);
  DrawBoardsWithBids(true);
}

void TableScreen::AllHandsShown() {
  for (int seat = 1; seat <= SeatCount; ++seat) DrawHand(seat, true);
}

void TableScreen::DrawScoreTable(const HandScore& score) {
  RestoreCentreCell(0);
  QPainter painter(&trickArea_->Canvas());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QImage sheet = pictures::ProgramPicture("TabYR8");
  // The sheet covers the centre but for a one-pixel margin: 220 wide, 198 high.
  const QRect area(scale_.ScaleSize(1), scale_.ScaleSize(1), scale_.ScaleSize(220),
                   scale_.ScaleSize(198));
  if (!sheet.isNull()) painter.drawImage(area, sheet);
  const std::pair<const TextEntry*, const OneBased<int, 2>*> rows[] = {
      {&texts::Order, &score.Order},
      {&texts::Tricks, &score.Tricks},
      {&texts::ScoreOfOrder, &score.OrderScore},
      {&texts::ZeroScore, &score.ZeroScore},
      {&texts::Bust, &score.Bust},
      {&texts::BustAll, &score.BustAll},
      {&texts::ScoreOfRound, &score.RoundScore},
      {&texts::OldScore, &score.OldScore},
      {&texts::NewScore, &score.NewScore},
  };
  const QFont valueFont = SlotFont("decor", scale_.ScaleSize(18));
  // Labels share the room left of the first value column; long ones are narrowed to fit.
  const int labelLeft = scale_.ScaleSize(19);
  painter.setFont(valueFont);
  const int labelRoom =
      scale_.ScaleSize(161) - painter.fontMetrics().horizontalAdvance("-1000") - labelLeft;
  painter.setPen(QColor(128, 0, 0));
  for (int k = 0; k < 9; ++k) {
    const int y = scale_.ScaleSize(12 + 2 + 19 * k);
    QFont labelFont = valueFont;
    const QString label = UiText(*rows[k].first) + ":";
    const int natural = QFontMetrics(labelFont).horizontalAdvance(label);
    if (natural > labelRoom) labelFont.setStretch(std::max(50, 100 * labelRoom / natural));
    painter.setFont(labelFont);
    DrawLeft(painter, label, labelLeft, y);
    painter.setFont(valueFont);
    DrawRight(painter, QString::number((*rows[k].second)[2]), scale_.ScaleSize(161), y);
    DrawRight(painter, QString::number((*rows[k].second)[1]), scale_.ScaleSize(201), y);
  }
  trickArea_->update();
}

void TableScreen::HandMouseUp(QMouseEvent* event) {
  const TableState& state = table_.State;
  if (!state.GameRunning) return;
  const int slot = CardUnderMouse(handPositions_[3], look_.CardSize().width(), state.Hands[4],
                                  event->position().toPoint().x());
  if (slot == 0) return;
  if (event->button() == Qt::RightButton) {
    SpeakTableCard(state.Hands[4][slot]);
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  keyboardHand_ = false;
  if (settings_.SaluteCards && PersonMayPlay(slot)) {
    PlaySalute(this, handBoxes_[3]->mapTo(this, event->position().toPoint()));
  }
  driver_.PlayCard(slot);
  HandMouseMove(event);
}

bool TableScreen::PersonMayPlay(int slot) const {
  const TableState& state = table_.State;
  return state.GameRunning && state.Phase == Phase::PersonPlays && slot != 0 &&
         IllegalCard(state, 4, slot) == Illegal::None;
}

void TableScreen::HandMouseMove(QMouseEvent* event) {
  const TableState& state = table_.State;
  const int slot = CardUnderMouse(handPositions_[3], look_.CardSize().width(), state.Hands[4],
                                  event->position().toPoint().x());
  handBoxes_[3]->setCursor(RoleCursor(PersonMayPlay(slot) ? CursorRole::Hand : CursorRole::Arrow));
}

void TableScreen::TrickAreaMouseUp(QMouseEvent* event) {
  const TableState& state = table_.State;
  if (!state.GameRunning || event->button() != Qt::LeftButton) return;
  for (int position = 1; position <= 4; ++position) {
    const SeatIndex seat = SeatAtPosition(state.ShownLeader, position);
    if (!state.TrickCards[position].IsEmpty() &&
        CentreCell(seat).contains(event->position().toPoint())) {
      SpeakTableCard(state.TrickCards[position]);
      return;
    }
  }
}

void TableScreen::Wait(int ms) {
  // The game blocks here by design: what changed is shown, then nothing else runs.
  repaint();
  QThread::msleep(static_cast<unsigned long>(ms));
}

}  // namespace vantor
