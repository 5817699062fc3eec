// What the table screen draws: hands, speech bubbles, score boards, the
// round counter and the cards of the trick.
#include <QPainter>
#include <QRegularExpression>

#include "HandSpread.h"
#include "PictureBox.h"
#include "ProgramPictures.h"
#include "TableGeometry.h"
#include "TableScreen.h"
#include "TextDrawing.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {
// The pieces of the score board kept for erasing one field, in base units.
constexpr QRect PointsField{15, 15, 120, 31};
constexpr QRect TricksField{55, 50, 45, 31};
constexpr QRect BidField{105, 50, 35, 31};
constexpr int BoardWidth = 155;
// The code that draws the back of the current deck.
constexpr CardCode CardBack{'0', '0'};

QString BubblePicture(char colour) {
  switch (colour) {
    case 'b': return "SPBlue";
    case 'g': return "SPGreen";
    case 'r': return "SPRed";
    case 'o': return "SPFiolet";
    default: return "SPYellow";
  }
}

}  // namespace

void TableScreen::DrawHand(SeatIndex seat, bool reveal) {
  PictureBox* box = handBoxes_[seat - 1];
  box->RepaintFromBackground();
  const TableState& state = table_.State;
  const int count = state.CardsLeft[seat];
  handPositions_[seat - 1] = SpreadHand(0, box->width(), count, look_.CardSize().width());
  const bool peek = seat <= 2 && hiddenHands_.HandsShown(table_.Seating);
  const bool faceUp = seat == 4 || reveal || peek;
  QPainter painter(&box->Canvas());
  for (int slot = 1; slot <= count; ++slot) {
    look_.Cards().DrawCard(painter, handPositions_[seat - 1][slot - 1], 0,
                           faceUp ? state.Hands[seat][slot] : CardBack);
  }
  if (seat == 4) DrawSelectionFrame(painter);
  box->update();
}

void TableScreen::DrawSpeechBubble(SeatIndex seat, const QString& text, char colour,
                                   bool firstBidder, bool pointer) {
  PictureBox* box = speechBubbles_[seat - 1];
  box->RepaintFromBackground();
  const QString shown = QString(text).remove(QRegularExpression(" +$"));
  if (shown.isEmpty()) return;
  QPainter painter(&box->Canvas());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QImage plate =
      pictures::ProgramPicture(BubblePicture(colour) + (scale_.BigPictures() ? "B" : ""));
  if (!plate.isNull()) painter.drawImage(box->rect(), plate);

  // The largest of 18, 16 and 14 that fits the plate, never smaller.
  int size = 18;
  for (const int candidate : {18, 16, 14}) {
    size = candidate;
    painter.setFont(SlotFont("serif", scale_.ScaleSize(candidate), true));
    if (painter.fontMetrics().horizontalAdvance(shown) <= scale_.ScaleSize(150)) break;
  }
  painter.setFont(SlotFont("serif", scale_.ScaleSize(size), true));
  painter.setPen(Qt::white);
  const int top = (box->height() - painter.fontMetrics().height()) / 2;
  DrawCentred(painter, shown, 0, box->width(), top);

  if (pointer) {
    const QImage hand = pictures::ProgramPicture("Hand_Right");
    if (!hand.isNull()) {
      painter.drawImage(QRect(scale_.ScaleSize(10), 0, scale_.ScaleSize(30), scale_.ScaleSize(20)),
                        hand);
    }
  }
  if (firstBidder) {
    const QImage circle = pictures::ProgramPicture("Circle");
    const QImage star = pictures::ProgramPicture("ZvezdaBSm");
    if (!circle.isNull()) {
      painter.drawImage(QRect(scale_.ScaleSize(133), 0, scale_.ScaleSize(20), scale_.ScaleSize(20)),
                        circle);
    }
    if (!star.isNull()) {
      painter.drawImage(QRect(scale_.ScaleSize(136), scale_.ScaleSize(3), scale_.ScaleSize(13),
                              scale_.ScaleSize(13)),
                        star);
    }
  }
  box->update();
}

void TableScreen::DrawScoreBoard(int board, int points, bool redraw, int bid, int tricks) {
  PictureBox* box = scoreBoards_[board - 1];
  const QImage picture = pictures::ProgramPicture(scale_.BigPictures() ? "TabloBg" : "TabloSm");
  if (redraw) box->RepaintFromBackground();
  QPainter painter(&box->Canvas());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (redraw) {
    if (!picture.isNull()) painter.drawImage(box->rect(), picture);
  }
  // A field is erased by drawing its piece of the board picture back.
  auto erase = [&](const QRect& field) {
    const QRect scaled(scale_.ScaleSize(field.x()), scale_.ScaleSize(field.y()),
                       scale_.ScaleSize(field.width()), scale_.ScaleSize(field.height()));
    box->RestoreRect(painter, scaled);
    if (!picture.isNull()) {
      const double fx = static_cast<double>(picture.width()) / box->width();
      const double fy = static_cast<double>(picture.height()) / box->height();
      painter.drawImage(
          scaled, picture,
          QRectF(scaled.x() * fx, scaled.y() * fy, scaled.width() * fx, scaled.height() * fy));
    }
  };
  const int width = scale_.ScaleSize(BoardWidth);
  if (points != KeepField) {
    erase(PointsField);
    if (points != EraseField) {
      QString text = points > 0 ? "+" + QString::number(points) : QString::number(points);
      text += " / " + QString::number(table_.State.TeamBags[board]);
      painter.setFont(SlotFont("decor", scale_.ScaleSize(26)));
      painter.setPen(Qt::red);
      DrawCentred(painter, text, 0, width, scale_.ScaleSize(17));
    }
  }
  if (tricks != KeepField) {
    erase(TricksField);
    if (tricks != EraseField) {
      painter.setFont(SlotFont("decor", scale_.ScaleSize(18)));
      painter.setPen(QColor(128, 0, 0));
      DrawCentred(painter, QString::number(tricks), 0, width, scale_.ScaleSize(56));
    }
  }
  if (bid != KeepField) {
    erase(BidField);
    if (bid != EraseField) {
      painter.setFont(SlotFont("decor", scale_.ScaleSize(24), true));
      painter.setPen(QColor(0, 0, 128));
      DrawCentred(painter, QString::number(bid), scale_.ScaleSize(105), scale_.ScaleSize(141),
                  scale_.ScaleSize(53));
    }
  }
  box->update();
}

void TableScreen::DrawRoundCounter() {
  roundCounter_->RepaintFromBackground();
  QPainter painter(&roundCounter_->Canvas());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QImage frame = pictures::ProgramPicture(scale_.BigPictures() ? "RamkaBBBg" : "RamkaBBSm");
  if (!frame.isNull()) {
    if (scale_.BigPictures()) {
      painter.drawImage(roundCounter_->rect(), frame);
    } else {
      painter.drawImage(0, 0, frame);
    }
  }
  painter.setFont(SlotFont("decor", scale_.ScaleSize(28)));
  painter.setPen(Qt::blue);
  const QString text = UiText(texts::Round) + " " + QString::number(table_.State.HandNo & 0xFF);
  DrawCentred(painter, text, 0, roundCounter_->width(), scale_.ScaleSize(15));
  roundCounter_->update();
}

QRect TableScreen::CentreCell(SeatIndex seat) const {
  const QPoint offset = geometry::PlayedCardOf(seat);
  // The big cards are a little larger than twice the small ones: keep them inside the centre.
  const int x =
      std::min(scale_.ScaleSize(offset.x()), trickArea_->width() - look_.CardSize().width());
  const int y =
      std::min(scale_.ScaleSize(offset.y()), trickArea_->height() - look_.CardSize().height());
  return QRect(x, y, look_.CardSize().width(), look_.CardSize().height());
}

void TableScreen::RestoreCentreCell(int n) {
  if (n == 0) {
    trickArea_->RepaintFromBackground();
  } else {
    trickArea_->RestoreRect(CentreCell(n));
  }
}

void TableScreen::DrawPlayedCard(SeatIndex seat, CardCode card) {
  const QRect cell = CentreCell(seat);
  trickArea_->RestoreRect(cell);
  QPainter painter(&trickArea_->Canvas());
  look_.Cards().DrawCard(painter, cell.x(), cell.y(), card);
  trickArea_->update(cell);
}

}  // namespace vantor
