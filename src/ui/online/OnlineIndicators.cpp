#include "OnlineIndicators.h"

#include <QLabel>
#include <QToolButton>

#include "ProgramPictures.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

constexpr int Side = 40;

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
  button->setGeometry(x, 0, Side + 4, Side + 4);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

QLabel* PictureLabel(QWidget* parent, int x, int y, int side) {
  auto* label = new QLabel(parent);
  label->setGeometry(x, y, side, side);
  return label;
}

QLabel* Caption(QWidget* parent, int x) {
  auto* label = new QLabel(parent);
  label->setGeometry(x - 10, Side + 4, Side + 40, 18);
  label->setAlignment(Qt::AlignCenter);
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
  star_ = PictureLabel(this, Side - 10, Side - 12, 20);
  news_ = PictureButton(this, "GNews072", 70, "newsPicture");
  newsSiren_ = PictureLabel(this, 70 + Side + 2, 4, 24);
  newsCaption_ = Caption(this, 70);
  chat_ = PictureButton(this, "GChat072", 150, "chatPicture");
  chatSiren_ = PictureLabel(this, 150 + Side + 2, 4, 24);
  chatCaption_ = Caption(this, 150);
  setFixedSize(230, Side + 24);
  connect(account_, &QToolButton::clicked, this, &OnlineIndicators::AccountClicked);
  connect(news_, &QToolButton::clicked, this, &OnlineIndicators::NewsClicked);
  connect(chat_, &QToolButton::clicked, this, &OnlineIndicators::ChatClicked);
  ShowAccount("StarR0");
  ShowUnread(false, false);
  ApplyLanguage();
}

void OnlineIndicators::ShowAccount(const QString& starName) {
  starName_ = starName;
  star_->setPixmap(Picture(starName, 20));
}

void OnlineIndicators::ShowUnread(bool news, bool chat) {
  newsLit_ = news;
  chatLit_ = chat;
  newsSiren_->setPixmap(Picture(news ? "GSirenaR" : "GSirenaB", 24));
  chatSiren_->setPixmap(Picture(chat ? "GSirenaR" : "GSirenaB", 24));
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
