#include "ChatWindow.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QTime>
#include <algorithm>

#include "ChatRequests.h"
#include "ChatWire.h"
#include "CountryChoice.h"
#include "DialogHeader.h"
#include "LanguageTables.h"
#include "NameCheck.h"
#include "NoticeBox.h"
#include "OnlineDialogLook.h"
#include "PassportDialog.h"
#include "ProgramPictures.h"
#include "Settings.h"
#include "SkinButton.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

constexpr int ClientWidth = 720;
constexpr int BandHeight = 50;
constexpr int ShownMessages = 10;

QString Shown(const std::string& wire) {
  return QString::fromStdString(online::ShownChatText(wire));
}

QString HeadLine(const online::WorldRecord& m) {
  return QString::fromStdString(m.City) + " : " + Shown(m.R09) + " " +
         QString::fromStdString(m.R08) + " : " + QString::fromStdString(m.Nick);
}

bool PassportValid(const Settings& settings) {
  return online::IsValidName(settings.Nickname.toStdString(), online::NickLimit) &&
         online::IsValidName(settings.City.toStdString(), online::CityLimit);
}

std::string Title() {
  const std::string_view title = TitleText(CurrentLanguage());
  return std::string(title);
}

}  // namespace

ChatArea::ChatArea(QWidget* parent) : QWidget(parent) {
  setObjectName("chatArea");
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(255, 253, 240));
  setPalette(colours);
}

void ChatArea::Show(std::vector<online::WorldRecord> messages, long long lastSeen,
                    bool newestAtBottom) {
  std::erase_if(messages, [](const auto& m) { return m.Nick == online::NoValue; });
  if (newestAtBottom) std::reverse(messages.begin(), messages.end());
  messages_ = std::move(messages);
  lastSeen_ = lastSeen;
  connected_ = true;
  update();
}

void ChatArea::ShowNoConnect() {
  messages_.clear();
  connected_ = false;
  update();
}

std::vector<QString> ChatArea::Lines() const {
  std::vector<QString> lines;
  for (const online::WorldRecord& m : messages_)
    lines.push_back(QString::number(m.Score) + ". " + HeadLine(m) + " | " + Shown(m.R10));
  return lines;
}

int ChatArea::NewMarks() const {
  return int(std::count_if(messages_.begin(), messages_.end(),
                           [this](const auto& m) { return m.Score > lastSeen_; }));
}

void ChatArea::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!connected_) {
    QFont large = font();
    large.setPointSize(large.pointSize() * 2);
    large.setBold(true);
    p.setFont(large);
    p.drawText(rect(), Qt::AlignCenter, UiText(texts::NoConnect));
    return;
  }
  const QImage newMark = pictures::ProgramPicture("GNew");
  int top = 0;
  for (int i = 0; i < int(messages_.size()) && i < ShownMessages; ++i, top += BandHeight) {
    const online::WorldRecord& m = messages_[i];
    p.setPen(QColor(210, 210, 200));
    p.drawLine(0, top + BandHeight - 1, width(), top + BandHeight - 1);
    p.setPen(Qt::red);
    p.drawText(5, top + 18, QString::number(m.Score) + ".");
    p.setPen(Qt::darkGray);
    p.drawText(QRect(40, top + 4, 38, 18), Qt::AlignCenter, QString::fromStdString(m.Country));
    p.drawImage(80, top + 3, pictures::ProgramPicture(m.R07 == "W" ? "SexW" : "SexM"));
    p.setPen(QColor(128, 0, 0));
    p.drawText(105, top + 18, HeadLine(m));
    p.setPen(QColor(0, 0, 128));
    p.drawText(5, top + 43, Shown(m.R10));
    if (m.Score > lastSeen_) p.drawImage(650, top + 6, newMark);
  }
}

ChatWindow::ChatWindow(Settings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings), state_(online::ReadChatState()) {
  setObjectName("ChatWindow");
  const DialogHeader* header =
      DressOnlineDialog(*this, ClientWidth, UiText(texts::QelGamesChat), "Chat");
  int top = header->geometry().bottom() + 8;
  area_ = new ChatArea(this);
  area_->setGeometry(10, top, ClientWidth - 20, ShownMessages * BandHeight);
  top += ShownMessages * BandHeight + 10;

  line_ = new QLineEdit(this);
  line_->setObjectName("chatLine");
  line_->setMaxLength(online::ChatLineLimit);
  line_->setGeometry(10, top, ClientWidth - 200, 28);
  sendPicture_ = new QLabel(this);
  sendPicture_->setObjectName("sendPicture");
  sendPicture_->setPixmap(QPixmap::fromImage(pictures::ProgramPicture("GChat072"))
                              .scaled(30, 30, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  sendPicture_->setGeometry(ClientWidth - 184, top - 1, 30, 30);
  send_ = PlacedButton(this, UiText(texts::Send), ClientWidth - 146, top, 136, "sendButton");
  top += 38;
  bottom_ = new QCheckBox(UiText(texts::LastMessageAtTheBottom), this);
  bottom_->setObjectName("bottomBox");
  bottom_->setGeometry(10, top, 330, 24);
  bottom_->setChecked(state_.NewestAtBottom);
  openOnNew_ = new QCheckBox(UiText(texts::OpenThisWindowWhenANewMessage), this);
  openOnNew_->setObjectName("openOnNewBox");
  openOnNew_->setGeometry(10, top + 26, 330, 24);
  openOnNew_->setChecked(state_.OpenOnNewMessage);
  auto* passport = PlacedButton(this, UiText(texts::Passport), ClientWidth - 270, top + 8, 120,
                                "passportButton");
  auto* close =
      PlacedButton(this, UiText(texts::Close), ClientWidth - 140, top + 8, 130, "closeButton");
  setFixedSize(ClientWidth, top + 60);

  pause_.setSingleShot(true);
  pause_.setInterval(SendPauseMs);
  connect(&pause_, &QTimer::timeout, this, &ChatWindow::AllowSending);
  connect(line_, &QLineEdit::returnPressed, this, &ChatWindow::Send);
  connect(send_, &QPushButton::clicked, this, &ChatWindow::Send);
  connect(bottom_, &QCheckBox::toggled, this, &ChatWindow::TakeChoices);
  connect(openOnNew_, &QCheckBox::toggled, this, &ChatWindow::TakeChoices);
  connect(passport, &QPushButton::clicked, this, [this] {
    PassportDialog(settings_, this).exec();
    if (!pause_.isActive()) AllowSending();
  });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  AllowSending();
  Refresh();
}

void ChatWindow::AllowSending() {
  const bool allowed = PassportValid(settings_);
  line_->setEnabled(allowed);
  send_->setEnabled(allowed);
  sendPicture_->setVisible(allowed);
}

void ChatWindow::TakeChoices() {
  state_.NewestAtBottom = bottom_->isChecked();
  state_.OpenOnNewMessage = openOnNew_->isChecked();
  online::WriteChatState(state_);
  Refresh();
}

// Shows the messages with "GNew" on those not seen before, which count as
// seen from now on.
void ChatWindow::Refresh() {
  const auto messages = online::FetchChat();
  if (!messages) {
    area_->ShowNoConnect();
    return;
  }
  const long long newest = online::NewestMessage(*messages);
  area_->Show(*messages, state_.LastSeen, state_.NewestAtBottom);
  if (newest > state_.LastSeen) {
    state_.LastSeen = newest;
    online::WriteChatState(state_);
  }
}

void ChatWindow::Send() {
  if (line_->text().trimmed().isEmpty() || !line_->isEnabled()) return;
  const QLocale local;
  const online::ChatLine chat{
      settings_.Nickname.toStdString(),
      settings_.City.toStdString(),
      settings_.CountryCode.toStdString(),
      settings_.Sex,
      online::ChatStamp(QTime::currentTime().toString("HH:mm:ss").toStdString(),
                        local.toString(QDate::currentDate(), QLocale::ShortFormat).toStdString(),
                        Title()),
      line_->text().toStdString()};
  const auto number = online::SendChatLine(chat);
  if (!number) {
    ShowNotice(UiText(texts::UnableToSendAMessage), {}, {}, this);
    return;
  }
  line_->clear();
  line_->setEnabled(false);
  send_->setEnabled(false);
  sendPicture_->hide();
  pause_.start();
  // The own line is seen already.
  state_.LastSeen = std::max(state_.LastSeen, *number);
  online::WriteChatState(state_);
  Refresh();
}

}  // namespace vantor
