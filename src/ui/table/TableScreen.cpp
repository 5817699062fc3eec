#include <QLineEdit>
#include <QMovie>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>

#include "HandSpread.h"
#include "MainWindow.h"
#include "PictureBox.h"
#include "ProgramPictures.h"
#include "SkinButton.h"
#include "TableGeometry.h"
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

QRect BaseRect(const geometry::Edges& edges) {
  return QRect(edges.Left, edges.Top, edges.Right - edges.Left, edges.Bottom - edges.Top);
}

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

void MainWindow::CreateTableControls() {
  auto box = [this](const QString& name) {
    auto* picture = new PictureBox(this, &background_);
    picture->setObjectName(name);
    picture->setContextMenuPolicy(Qt::NoContextMenu);
    picture->hide();
    return picture;
  };
  for (int seat = 1; seat <= SeatCount; ++seat) {
    handBoxes_[seat - 1] = box(QString("HandBox%1").arg(seat));
    // A right click on a card speaks it; the popup menu belongs to the bare table.
    handBoxes_[seat - 1]->setContextMenuPolicy(Qt::PreventContextMenu);
    speechBubbles_[seat - 1] = box(QString("SpeechBubble%1").arg(seat));
  }
  handBoxes_[3]->setMouseTracking(true);
  connect(handBoxes_[3], &PictureBox::MouseUp, this, &MainWindow::HandMouseUp);
  connect(handBoxes_[3], &PictureBox::MouseMove, this, &MainWindow::HandMouseMove);
  scoreBoards_[0] = box("ScoreBoard1");
  scoreBoards_[1] = box("ScoreBoard2");
  trickArea_ = box("TrickArea");
  trickArea_->setContextMenuPolicy(Qt::PreventContextMenu);
  connect(trickArea_, &PictureBox::MouseUp, this, &MainWindow::TrickAreaMouseUp);
  roundCounter_ = box("RoundCounter");
  messageArea_ = box("MessageArea");

  auto command = [this](const char* name) {
    auto* button = new SkinButton(this);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->SetGreyWhenDisabled(true);
    button->hide();
    return button;
  };
  actionButton_ = command("ActionButton");
  exitButton_ = command("ExitButton");
  connect(actionButton_, &QPushButton::clicked, this, &MainWindow::ActionButtonClick);
  connect(exitButton_, &QPushButton::clicked, this, &MainWindow::ExitButtonClick);
}

void MainWindow::LayoutTable() {
  if (settings_.PackTableScreen != backgroundDesign_) LoadBackground(settings_.PackTableScreen);
  for (QWidget* menu : std::initializer_list<QWidget*>{
           titlePicture_, captionLogo_, clubLabel_, leftCandles_, rightCandles_, menuAnimations_[0],
           menuAnimations_[1], clocks_[0], clocks_[1], newPlayerButton_, clubHeader_, topTenButton_,
           historyButton_, optionsButton_, modeButton_, quitButton_}) {
    menu->hide();
  }
  for (SkinButton* profile : profileButtons_) profile->hide();
  clockPictures_.clear();
  for (QMovie* movie : menuMovies_) {
    if (movie != nullptr) movie->setPaused(true);
  }

  const bool pack = settings_.PackTableScreen;
  QFont commandFont("Comic Sans MS");
  commandFont.setPixelSize(scale_.ScaleSize(16));
  commandFont.setBold(true);
  for (SkinButton* button : {actionButton_, exitButton_}) {
    button->SetScheme(pack ? ButtonScheme::DCards : ButtonScheme::DRed);
    button->SetFontColor(pack ? QColor(255, 220, 120) : QColor(Qt::white));
    button->SetNewLook(settings_.NewButtons);
    button->setFont(commandFont);
  }
  actionButton_->setGeometry(Place(geometry::ActionButton));
  exitButton_->setGeometry(Place(geometry::ExitButton));

  for (int seat = 1; seat <= SeatCount; ++seat) {
    QRect hand = Place(BaseRect(geometry::HandBoxOf(seat)));
    hand.setHeight(cardSize_.height());
    handBoxes_[seat - 1]->Place(hand);
    speechBubbles_[seat - 1]->Place(Place(BaseRect(geometry::SpeechBubbleOf(seat))));
    handPositions_[seat - 1].clear();
  }
  scoreBoards_[0]->Place(Place(geometry::ScoreBoard1));
  scoreBoards_[1]->Place(Place(geometry::ScoreBoard2));
  trickArea_->Place(Place(geometry::Centre));
  roundCounter_->Place(Place(geometry::RoundCounter));
  messageArea_->Place(Place(geometry::MessageArea));
  for (PictureBox* control : handBoxes_) control->show();
  for (PictureBox* control : speechBubbles_) control->show();
  for (PictureBox* control :
       {scoreBoards_[0], scoreBoards_[1], trickArea_, roundCounter_, messageArea_})
    control->show();
  PlaceChatControls();
}

void MainWindow::HideTable() {
  actionButton_->hide();
  exitButton_->hide();
  for (PictureBox* control : handBoxes_) control->hide();
  for (PictureBox* control : speechBubbles_) control->hide();
  for (PictureBox* control :
       {scoreBoards_[0], scoreBoards_[1], trickArea_, roundCounter_, messageArea_})
    control->hide();
  chatLine_->hide();
  sendChatButton_->hide();
  tickTimer_.setInterval(20);
}

void MainWindow::DrawHand(SeatIndex seat, bool reveal) {
  PictureBox* box = handBoxes_[seat - 1];
  box->RepaintFromBackground();
  const TableState& state = table_.State;
  const int count = state.CardsLeft[seat];
  handPositions_[seat - 1] = SpreadHand(0, box->width(), count, cardSize_.width());
  const bool peek = seat <= 2 && hiddenHands_.HandsShown(table_.Seating);
  const bool faceUp = seat == 4 || reveal || peek;
  QPainter painter(&box->Canvas());
  for (int slot = 1; slot <= count; ++slot) {
    cards_.DrawCard(painter, handPositions_[seat - 1][slot - 1], 0,
                    faceUp ? state.Hands[seat][slot] : CardBack);
  }
  box->update();
}

void MainWindow::DrawSpeechBubble(SeatIndex seat, const QString& text, char colour,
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

void MainWindow::DrawScoreBoard(int board, int points, bool redraw, int bid, int tricks) {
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

void MainWindow::DrawRoundCounter() {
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

QRect MainWindow::CentreCell(SeatIndex seat) const {
  const QPoint offset = geometry::PlayedCardOf(seat);
  // The big cards are a little larger than twice the small ones: keep them inside the centre.
  const int x = std::min(scale_.ScaleSize(offset.x()), trickArea_->width() - cardSize_.width());
  const int y = std::min(scale_.ScaleSize(offset.y()), trickArea_->height() - cardSize_.height());
  return QRect(x, y, cardSize_.width(), cardSize_.height());
}

void MainWindow::RestoreCentreCell(int n) {
  if (n == 0) {
    trickArea_->RepaintFromBackground();
  } else {
    trickArea_->RestoreRect(CentreCell(n));
  }
}

void MainWindow::DrawPlayedCard(SeatIndex seat, CardCode card) {
  const QRect cell = CentreCell(seat);
  trickArea_->RestoreRect(cell);
  QPainter painter(&trickArea_->Canvas());
  cards_.DrawCard(painter, cell.x(), cell.y(), card);
  trickArea_->update(cell);
}

}  // namespace vantor
