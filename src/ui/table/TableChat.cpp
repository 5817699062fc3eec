// The chat at the table: the line under the message area, its send button
// with the hidden digits, and the four-line strip in the message area.
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "GameDriver.h"
#include "PictureBox.h"
#include "ProgramPictures.h"
#include "TableGeometry.h"
#include "TableScreen.h"
#include "TextDrawing.h"
#include "WindowFont.h"

namespace vantor {
namespace {

constexpr int ButtonSide = 35;
constexpr int LineRoom = 85;  // the widest line the strip shows, in base units

}  // namespace

void TableScreen::CreateChatControls() {
  chatLine_ = new QLineEdit(this);
  chatLine_->setObjectName("ChatLine");
  chatLine_->setMaxLength(ChatLimit);
  // Only a click puts the cursor here, so Enter keeps working for the table.
  chatLine_->setFocusPolicy(Qt::ClickFocus);
  chatLine_->hide();
  chatLine_->installEventFilter(this);
  sendChatButton_ = new QPushButton(QString(QChar(0x27A4)), this);
  sendChatButton_->setObjectName("SendChatButton");
  sendChatButton_->setAutoDefault(false);
  sendChatButton_->hide();
  sendChatButton_->installEventFilter(this);
  connect(sendChatButton_, &QPushButton::clicked, this, &TableScreen::SendChatLine);
}

void TableScreen::PlaceChatControls() {
  const QRect area = Place(geometry::MessageArea);
  const int side = scale_.ScaleSize(ButtonSide);
  const int below = area.bottom() + 1 + scale_.ScaleSize(1);
  chatLine_->setGeometry(area.left(),
                         below + WindowScale::Round((side - scale_.ScaleSize(20)) / 2.0),
                         area.width() - scale_.ScaleSize(ButtonSide + 1), scale_.ScaleSize(20));
  chatLine_->setFont(WindowFont(scale_.ScaleSize(14), false));
  sendChatButton_->setGeometry(area.right() + 1 - side, below, side, side);
  sendChatButton_->setFont(WindowFont(scale_.ScaleSize(18), true));
  chatLine_->show();
  sendChatButton_->show();
}

void TableScreen::ApplyChatControls() {
  const bool enabled = driver_.ChatEnabled();
  chatLine_->setEnabled(enabled);
  sendChatButton_->setEnabled(enabled);
}

void TableScreen::SendChatLine() {
  const QString text = chatLine_->text();
  if (text.isEmpty()) return;
  driver_.SendChat(text.toStdString());
  chatLine_->clear();
  window()->setFocus();
}

void TableScreen::DrawChatStrip() {
  messageArea_->RepaintFromBackground();
  QPainter painter(&messageArea_->Canvas());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  if (scale_.BigPictures()) {
    const QImage frame = pictures::ProgramPicture("RamkaERBg");
    if (!frame.isNull()) painter.drawImage(messageArea_->rect(), frame);
  } else {
    const QImage frame = pictures::ProgramPicture("RamkaERSm");
    if (!frame.isNull()) painter.drawImage(0, 0, frame);
  }
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(WindowFont(scale_.ScaleSize(12), true));
  const QFontMetrics metrics = painter.fontMetrics();
  const TextWidth width = [&metrics](std::string_view text) {
    return metrics.horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  };
  const std::vector<ChatLine>& lines = driver_.ChatLines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    painter.setPen(QColor::fromRgb(ChatColour(lines[i].Sender)));
    const std::string shown = FitChatLine(lines[i].Text, width, scale_.ScaleSize(LineRoom));
    DrawLeft(painter, QString::fromStdString(shown), scale_.ScaleSize(20),
             scale_.ScaleSize(14.0 * static_cast<double>(i + 1) + 3));
  }
  messageArea_->update();
}

bool TableScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == chatLine_ && event->type() == QEvent::KeyPress) {
    // Enter sends the line and goes no further: on the table it would press "To Begin" or "Ok".
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      SendChatLine();
      return true;
    }
  }
  if (watched == sendChatButton_) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
      hiddenHands_.FocusChanged();
    if (event->type() == QEvent::KeyPress && ChatButtonKey(static_cast<QKeyEvent*>(event)))
      return true;
  }
  return QWidget::eventFilter(watched, event);
}

bool TableScreen::ChatButtonKey(QKeyEvent* event) {
  const QString typed = event->text();
  if (typed.size() != 1 || !typed[0].isDigit()) return false;
  if (hiddenHands_.Digit(typed[0].toLatin1(), table_.Seating) && table_.State.GameRunning) {
    DrawHand(1, false);
    DrawHand(2, false);
  }
  return true;
}

}  // namespace vantor
