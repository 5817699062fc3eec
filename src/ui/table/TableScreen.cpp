#include <QLineEdit>
#include <QMovie>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>

#include "HandSpread.h"
#include "PictureBox.h"
#include "ProgramPictures.h"
#include "TForm1.h"
#include "TQelCardsButton.h"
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

void TForm1::CreateTableControls() {
  auto box = [this](const QString& name) {
    auto* picture = new PictureBox(this, &background_);
    picture->setObjectName(name);
    picture->setContextMenuPolicy(Qt::NoContextMenu);
    picture->hide();
    return picture;
  };
  for (int seat = 1; seat <= SeatCount; ++seat) {
    imageCards_[seat - 1] = box(QString("ImageCards%1").arg(seat));
    // A right click on a card speaks it; the popup menu belongs to the bare table.
    imageCards_[seat - 1]->setContextMenuPolicy(Qt::PreventContextMenu);
    imageSay_[seat - 1] = box(QString("ImageSay%1").arg(seat));
  }
  imageCards_[3]->setMouseTracking(true);
  connect(imageCards_[3], &PictureBox::MouseUp, this, &TForm1::ImageCards4MouseUp);
  connect(imageCards_[3], &PictureBox::MouseMove, this, &TForm1::ImageCards4MouseMove);
  imageTab1_ = box("ImageTab1");
  imageTab2_ = box("ImageTab2");
  imageStol_ = box("ImageStol");
  imageStol_->setContextMenuPolicy(Qt::PreventContextMenu);
  connect(imageStol_, &PictureBox::MouseUp, this, &TForm1::ImageStolMouseUp);
  imageKon_ = box("ImageKon");
  imageMemo_ = box("ImageMemo");

  auto command = [this](const char* name) {
    auto* button = new TQelCardsButton(this);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->SetGrayDis(true);
    button->hide();
    return button;
  };
  button7_ = command("Button7");
  button8_ = command("Button8");
  connect(button7_, &QPushButton::clicked, this, &TForm1::ActionButtonClick);
  connect(button8_, &QPushButton::clicked, this, &TForm1::ExitButtonClick);
}

void TForm1::LayoutTable() {
  if (settings_.PackTableScreen != backgroundDesign_) LoadBackground(settings_.PackTableScreen);
  for (QWidget* menu : std::initializer_list<QWidget*>{
           imTitle_, imCaption_, imElite_, imageSvLeft_, imageSvRight_, gifMenu_[0], gifMenu_[1],
           clocks_[0], clocks_[1], button6_, panel4_, button9_, bHistory_, button10_, bMode_,
           button11_}) {
    menu->hide();
  }
  for (TQelCardsButton* profile : profileButtons_) profile->hide();
  clockPictures_.clear();
  for (QMovie* movie : gifMovies_) {
    if (movie != nullptr) movie->setPaused(true);
  }

  const bool pack = settings_.PackTableScreen;
  QFont commandFont("Comic Sans MS");
  commandFont.setPixelSize(scale_.ScaleSize(16));
  commandFont.setBold(true);
  for (TQelCardsButton* button : {button7_, button8_}) {
    button->SetColorSB(pack ? TColorSB::DCards : TColorSB::DRed);
    button->SetFontColor(pack ? QColor(255, 220, 120) : QColor(Qt::white));
    button->SetOrva(settings_.NewButtons);
    button->setFont(commandFont);
  }
  button7_->setGeometry(Place(geometry::ActionButton));
  button8_->setGeometry(Place(geometry::ExitButton));

  for (int seat = 1; seat <= SeatCount; ++seat) {
    QRect hand = Place(BaseRect(geometry::HandBoxOf(seat)));
    hand.setHeight(cardSize_.height());
    imageCards_[seat - 1]->Place(hand);
    imageSay_[seat - 1]->Place(Place(BaseRect(geometry::SpeechBubbleOf(seat))));
    handPositions_[seat - 1].clear();
  }
  imageTab1_->Place(Place(geometry::ScoreBoard1));
  imageTab2_->Place(Place(geometry::ScoreBoard2));
  imageStol_->Place(Place(geometry::Centre));
  imageKon_->Place(Place(geometry::RoundCounter));
  imageMemo_->Place(Place(geometry::MessageArea));
  for (PictureBox* control : imageCards_) control->show();
  for (PictureBox* control : imageSay_) control->show();
  for (PictureBox* control : {imageTab1_, imageTab2_, imageStol_, imageKon_, imageMemo_})
    control->show();
  PlaceChatControls();
}

void TForm1::HideTable() {
  button7_->hide();
  button8_->hide();
  for (PictureBox* control : imageCards_) control->hide();
  for (PictureBox* control : imageSay_) control->hide();
  for (PictureBox* control : {imageTab1_, imageTab2_, imageStol_, imageKon_, imageMemo_})
    control->hide();
  edit1_->hide();
  bitBtn1_->hide();
  timer1_.setInterval(20);
}

void TForm1::DrawHand(SeatIndex seat, bool reveal) {
  PictureBox* box = imageCards_[seat - 1];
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

void TForm1::DrawSpeechBubble(SeatIndex seat, const QString& text, char colour, bool firstBidder,
                              bool pointer) {
  PictureBox* box = imageSay_[seat - 1];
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

void TForm1::DrawScoreBoard(int board, int points, bool redraw, int bid, int tricks) {
  PictureBox* box = board == 1 ? imageTab1_ : imageTab2_;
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

void TForm1::DrawRoundCounter() {
  imageKon_->RepaintFromBackground();
  QPainter painter(&imageKon_->Canvas());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QImage frame = pictures::ProgramPicture(scale_.BigPictures() ? "RamkaBBBg" : "RamkaBBSm");
  if (!frame.isNull()) {
    if (scale_.BigPictures()) {
      painter.drawImage(imageKon_->rect(), frame);
    } else {
      painter.drawImage(0, 0, frame);
    }
  }
  painter.setFont(SlotFont("decor", scale_.ScaleSize(28)));
  painter.setPen(Qt::blue);
  const QString text = UiText(texts::Round) + " " + QString::number(table_.State.HandNo & 0xFF);
  DrawCentred(painter, text, 0, imageKon_->width(), scale_.ScaleSize(15));
  imageKon_->update();
}

QRect TForm1::CentreCell(SeatIndex seat) const {
  const QPoint offset = geometry::PlayedCardOf(seat);
  // The big cards are a little larger than twice the small ones: keep them inside the centre.
  const int x = std::min(scale_.ScaleSize(offset.x()), imageStol_->width() - cardSize_.width());
  const int y = std::min(scale_.ScaleSize(offset.y()), imageStol_->height() - cardSize_.height());
  return QRect(x, y, cardSize_.width(), cardSize_.height());
}

void TForm1::RestoreCentreCell(int n) {
  if (n == 0) {
    imageStol_->RepaintFromBackground();
  } else {
    imageStol_->RestoreRect(CentreCell(n));
  }
}

void TForm1::DrawPlayedCard(SeatIndex seat, CardCode card) {
  const QRect cell = CentreCell(seat);
  imageStol_->RestoreRect(cell);
  QPainter painter(&imageStol_->Canvas());
  cards_.DrawCard(painter, cell.x(), cell.y(), card);
  imageStol_->update(cell);
}

}  // namespace vantor
