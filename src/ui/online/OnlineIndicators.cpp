#include "OnlineIndicators.h"

#include <QLabel>
#include <QToolButton>

#include "ProgramPictures.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

constexpr int Side = 32;
constexpr int Step = 46;  // from one picture to the next
constexpr int CaptionWidth = 3 * Step;

QPixmap Picture(const QString& name, int side) {
  return QPixmap::fromImage(pictures::ProgramPicture(name))
      .scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QToolButton* PictureButton(QWidget* parent, const QString& picture, int x, const char* name) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setAutoRaise(true);
  button->setIcon(Picture(picture, Side));
  button->setIconSize(QSize(Side, Side));
  button->setGeometry(x, 0, Side + 6, Side + 6);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

QLabel* PictureLabel(QWidget* parent, int x, int y, int side) {
  auto* label = new QLabel(parent);
  label->setGeometry(x, y, side, side);
  return label;
}

// The captions stand one under the other below the pictures.
QLabel* Caption(QWidget* parent, int line) {
  auto* label = new QLabel(parent);
  label->setGeometry(0, Side + 6 + line * 16, CaptionWidth, 16);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, QColor(230, 30, 30));
  label->setPalette(colours);
  return label;
}

}  // namespace

OnlineIndicators::OnlineIndicators(QWidget* parent) : QWidget(parent) {
  setObjectName("onlineIndicators");
  account_ = PictureButton(this, "Account48", 0, "accountPicture");
  star_ = PictureLabel(this, Side - 8, Side - 10, 16);
  news_ = PictureButton(this, "GNews072", Step, "newsPicture");
  newsSiren_ = PictureLabel(this, Step + Side - 6, 0, 16);
  newsCaption_ = Caption(this, 0);
  chat_ = PictureButton(this, "GChat072", 2 * Step, "chatPicture");
  chatSiren_ = PictureLabel(this, 2 * Step + Side - 6, 0, 16);
  chatCaption_ = Caption(this, 1);
  setFixedSize(CaptionWidth, Side + 6 + 2 * 16);
  connect(account_, &QToolButton::clicked, this, &OnlineIndicators::AccountClicked);
  connect(news_, &QToolButton::clicked, this, &OnlineIndicators::NewsClicked);
  connect(chat_, &QToolButton::clicked, this, &OnlineIndicators::ChatClicked);
  ShowAccount("StarR0");
  ShowUnread(false, false);
  ApplyLanguage();
}

void OnlineIndicators::ShowAccount(const QString& starName) {
  starName_ = starName;
  star_->setPixmap(Picture(starName, 16));
}

void OnlineIndicators::ShowUnread(bool news, bool chat) {
  newsLit_ = news;
  chatLit_ = chat;
  newsSiren_->setPixmap(Picture(news ? "GSirenaR" : "GSirenaB", 16));
  chatSiren_->setPixmap(Picture(chat ? "GSirenaR" : "GSirenaB", 16));
  newsCaption_->setVisible(news);
  chatCaption_->setVisible(chat);
}

void OnlineIndicators::ApplyLanguage() {
  newsCaption_->setText(UiText(texts::QelNews));
  chatCaption_->setText(UiText(texts::QelChat));
  account_->setToolTip(UiText(texts::Account));
  news_->setToolTip(UiText(texts::News));
  chat_->setToolTip(UiText(texts::Chat));
}

}  // namespace vantor
