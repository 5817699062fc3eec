#include "BidDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "Bidding.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

constexpr int ButtonWidth = 60;
constexpr int ButtonHeight = 35;
// A "1" waits this long for a second digit before it stands as a bid of one.
constexpr int SecondDigitMs = 700;

QRect GridCell(int n) {
  const int index = n - 1;
  const int row = index / 5;
  const int column = index % 5;
  const int width = n == BidDialog::NilButton ? 2 * ButtonWidth : ButtonWidth;
  const int x = n == BidDialog::NilButton ? 3 * ButtonWidth : column * ButtonWidth;
  return QRect(x, row * ButtonHeight, width, ButtonHeight);
}

QString Caption(int n) {
  return n == BidDialog::NilButton ? UiText(texts::Misere) : QString::number(n);
}

QFont ButtonFont(int pixels) {
  QFont font("Comic Sans MS");
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

}  // namespace

BidDialog::BidDialog(QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
  setObjectName("BidDialog");
  setFixedSize(300, 105);
  setModal(false);
  for (int n = 1; n <= NilButton; ++n) {
    auto* plain = new QPushButton(this);
    plain->setObjectName(QString("PlainBid%1").arg(n, 2, 10, QChar('0')));
    plain->setGeometry(GridCell(n));
    plain->setFont(ButtonFont(19));
    plain->setAutoDefault(false);
    connect(plain, &QPushButton::clicked, this, [this, n] { Choose(BidOfButton(n)); });
    plainButtons_[n - 1] = plain;

    auto* styled = new SkinButton(this);
    styled->setObjectName(QString("SkinBid%1").arg(n, 2, 10, QChar('0')));
    styled->setGeometry(GridCell(n));
    styled->setFont(ButtonFont(16));
    styled->SetFontColor(Qt::yellow);
    styled->SetScheme(ButtonScheme::DCards);
    styled->SetGreyWhenDisabled(true);
    styled->setAutoDefault(false);
    connect(styled, &QPushButton::clicked, this, [this, n] { Choose(BidOfButton(n)); });
    skinButtons_[n - 1] = styled;
  }
  typing_.setSingleShot(true);
  typing_.setInterval(SecondDigitMs);
  connect(&typing_, &QTimer::timeout, this, &BidDialog::ChooseTyped);
}

void BidDialog::Prepare(int partnerBid, bool styled) {
  dialogMayClose_ = false;
  styled_ = styled;
  typed_ = -1;
  setWindowTitle(UiText(texts::Trade));
  setAutoFillBackground(true);
  QPalette palette = QDialog::palette();
  palette.setColor(QPalette::Window,
                   styled ? QColor(Qt::black) : QWidget::palette().color(QPalette::Button));
  setPalette(palette);
  for (int n = 1; n <= NilButton; ++n) {
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(plainButtons_[n - 1]),
                                    static_cast<QAbstractButton*>(skinButtons_[n - 1])}) {
      button->setText(Caption(n));
      button->setEnabled(BidAllowed(partnerBid, BidOfButton(n)));
    }
    plainButtons_[n - 1]->setVisible(!styled);
    skinButtons_[n - 1]->setVisible(styled);
  }
}

QAbstractButton* BidDialog::BidButton(int n) const {
  return styled_ ? static_cast<QAbstractButton*>(skinButtons_[n - 1])
                 : static_cast<QAbstractButton*>(plainButtons_[n - 1]);
}

bool BidDialog::MayChoose(int bid) const {
  const int n = bid == 0 ? NilButton : bid;
  return n >= 1 && n <= NilButton && BidButton(n)->isEnabled();
}

void BidDialog::Choose(int bid) {
  if (!MayChoose(bid) || !isVisible()) return;
  typing_.stop();
  typed_ = -1;
  emit BidChosen(bid);
}

void BidDialog::ChooseTyped() {
  const int bid = typed_;
  typed_ = -1;
  if (bid >= 0) Choose(bid);
}

void BidDialog::keyPressEvent(QKeyEvent* event) {
  const QString key = event->text().toUpper();
  if (key == "N" || (key == "0" && typed_ != 1)) {
    Choose(0);
  } else if (typed_ == 1 && key.size() == 1 && key[0] >= '0' && key[0] <= '3') {
    typed_ = 10 + key[0].digitValue();
    ChooseTyped();
  } else if (key.size() == 1 && key[0] >= '1' && key[0] <= '9') {
    typing_.stop();
    typed_ = key[0].digitValue();
    const bool twoDigitsPossible =
        typed_ == 1 && (MayChoose(10) || MayChoose(11) || MayChoose(12) || MayChoose(13));
    if (twoDigitsPossible) {
      typing_.start();
    } else {
      ChooseTyped();
    }
  } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && typed_ >= 0) {
    ChooseTyped();
  } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // The bid buttons are no default buttons: Enter presses the one Tab went to.
    if (auto* button = qobject_cast<QAbstractButton*>(focusWidget())) button->click();
  } else {
    QDialog::keyPressEvent(event);
  }
}

void BidDialog::reject() {
  if (dialogMayClose_) QDialog::reject();
}

void BidDialog::closeEvent(QCloseEvent* event) {
  if (dialogMayClose_) {
    typing_.stop();
    event->accept();
  } else {
    event->ignore();
  }
}

void BidDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (parentWidget() != nullptr) {
    const QRect owner = parentWidget()->window()->geometry();
    move(owner.center() - rect().center());
  }
}

}  // namespace vantor
