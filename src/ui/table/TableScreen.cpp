#include "TableScreen.h"

#include <QLineEdit>
#include <QMovie>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>

#include "BidDialog.h"
#include "CardFlight.h"
#include "GameDriver.h"
#include "GameEnd.h"
#include "GameInfoDialog.h"
#include "GameSounds.h"
#include "HandFlow.h"
#include "HandSpread.h"
#include "PictureBox.h"
#include "ProgramPictures.h"
#include "SkinButton.h"
#include "TableFlight.h"
#include "TableGeometry.h"
#include "TableSounds.h"
#include "TextDrawing.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

QRect BaseRect(const geometry::Edges& edges) {
  return QRect(edges.Left, edges.Top, edges.Right - edges.Left, edges.Bottom - edges.Top);
}

QString ActionCaptionText(ActionCaption caption) {
  switch (caption) {
    case ActionCaption::ToBegin: return UiText(texts::ToBegin);
    case ActionCaption::Ok: return UiText(texts::Ok);
    case ActionCaption::NextGame: return UiText(texts::NextGame);
  }
  return {};
}

}  // namespace

TableScreen::TableScreen(QWidget* parent, Settings& settings, WindowLook& look, GameDriver& driver)
    : QWidget(parent),
      settings_(settings),
      look_(look),
      scale_(look.Scale()),
      driver_(driver),
      table_(driver.GameTable()) {
  setObjectName("TableScreen");
  CreateControls();
  CreateChatControls();
  CreateFlight();
  bidDialog_ = new BidDialog(this);
  connect(bidDialog_, &BidDialog::BidChosen, this, &TableScreen::HumanBidChosen);
  connect(&driver_, &GameDriver::ControlsChanged, this, &TableScreen::ApplyControls);
  connect(&driver_, &GameDriver::ChatStripChanged, this, &TableScreen::DrawChatStrip);
}

TableScreen::~TableScreen() = default;

void TableScreen::CreateControls() {
  auto box = [this](const QString& name) {
    auto* picture = new PictureBox(this, look_.BackgroundImage());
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
  connect(handBoxes_[3], &PictureBox::MouseUp, this, &TableScreen::HandMouseUp);
  connect(handBoxes_[3], &PictureBox::MouseMove, this, &TableScreen::HandMouseMove);
  scoreBoards_[0] = box("ScoreBoard1");
  scoreBoards_[1] = box("ScoreBoard2");
  trickArea_ = box("TrickArea");
  trickArea_->setContextMenuPolicy(Qt::PreventContextMenu);
  connect(trickArea_, &PictureBox::MouseUp, this, &TableScreen::TrickAreaMouseUp);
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
  connect(actionButton_, &QPushButton::clicked, &driver_, &GameDriver::PressAction);
  connect(exitButton_, &QPushButton::clicked, &driver_, &GameDriver::PressExit);
}

void TableScreen::Layout() {
  if (settings_.PackTableScreen != look_.BackgroundDesign()) {
    look_.LoadBackground(settings_.PackTableScreen, size());
    parentWidget()->update();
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
    hand.setHeight(look_.CardSize().height());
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

void TableScreen::HideTable() {
  actionButton_->hide();
  exitButton_->hide();
  for (PictureBox* control : handBoxes_) control->hide();
  for (PictureBox* control : speechBubbles_) control->hide();
  for (PictureBox* control :
       {scoreBoards_[0], scoreBoards_[1], trickArea_, roundCounter_, messageArea_})
    control->hide();
  chatLine_->hide();
  sendChatButton_->hide();
}

void TableScreen::ApplyLanguage() { exitButton_->setText(UiText(texts::ExitToMenu)); }

// The action and exit buttons show what the hand flow has decided.
void TableScreen::ApplyControls() {
  const TableControls& controls = table_.Controls;
  actionButton_->setVisible(controls.Visible);
  exitButton_->setVisible(controls.Visible);
  actionButton_->setText(ActionCaptionText(controls.Action));
  actionButton_->setEnabled(controls.ActionEnabled);
  exitButton_->setEnabled(controls.ExitEnabled);
  ApplyChatControls();
  ShowSelection();
}

bool TableScreen::PressDefaultButton() {
  if (actionButton_->isVisible() && actionButton_->isEnabled()) {
    actionButton_->click();
  } else if (exitButton_->isVisible() && exitButton_->isEnabled()) {
    exitButton_->click();
  } else {
    return false;
  }
  return true;
}

void TableScreen::HumanBidChosen(int bid) {
  if (driver_.Bid(bid)) CloseBidDialog();
}

void TableScreen::CloseBidDialog() {
  bidDialog_->SetDialogMayClose(true);
  bidDialog_->close();
}

void TableScreen::ShowBidDialog() {
  bidDialog_->Prepare(table_.State.Bids[2], false);
  bidDialog_->show();
  bidDialog_->raise();
  bidDialog_->activateWindow();
}

void TableScreen::ShowGameInfo() {
  const GameInfo count = FillGameInfo(table_.State, table_.Seating, table_.Player.Rating);
  GameInfoDialog form(this, QString::fromStdString(table_.Player.Name), count, scale_.S);
  form.exec();
}

void TableScreen::PlaySound(GameSound sound, bool wait) {
  PlayTableSound(GameSoundName(sound), wait);
}

void TableScreen::ReturnedToMenu() {
  if (bidDialog_->isVisible()) CloseBidDialog();
  HideTable();
}

}  // namespace vantor
