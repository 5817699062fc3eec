#include "LanWaitDialog.h"

#include <QLabel>

#include "LanSession.h"
#include "LanTexts.h"
#include "SkinButton.h"
#include "TextEntries.h"
#include "UiText.h"
#include "WaitAnimation.h"
#include "WindowFont.h"

namespace vantor {
namespace {

constexpr int WindowWidth = 380;
constexpr int WindowHeight = 300;
constexpr int TickMs = 1000;

}  // namespace

LanWaitDialog::LanWaitDialog(LanSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName("LanWaitDialog");
  setWindowTitle(UiText(texts::PleaseWait));
  setFixedSize(WindowWidth, WindowHeight);

  auto line = [this](const char* name, int top, int pixels, const char* colour) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setFont(WindowFont(pixels, true));
    label->setStyleSheet(QString("color: %1;").arg(colour));
    label->setGeometry(20, top, WindowWidth - 40, pixels + 10);
    label->setAlignment(Qt::AlignCenter);
    return label;
  };
  line("Title", 12, 24, "#800000")->setText(UiText(texts::PleaseWait));
  statusLine_ = line("StatusLine", 52, 15, "#000080");
  statusLine_->setWordWrap(true);
  statusLine_->setGeometry(20, 50, WindowWidth - 40, 44);
  const TextEntry* playerTexts[] = {&texts::TheSecondPlayerWasConnected,
                                    &texts::TheThirdPlayerWasConnected,
                                    &texts::TheFourthPlayerWasConnected};
  for (int player = 2; player <= 4; ++player) {
    QLabel* connected = line(qPrintable(QString("PlayerLine%1").arg(player)),
                             100 + 24 * (player - 2), 14, "#006000");
    connected->setText(UiText(*playerTexts[player - 2]));
    playerLines_[player - 2] = connected;
  }
  animation_ = new WaitAnimation(this);
  animation_->setGeometry((WindowWidth - 160) / 2, 176, 160, 48);

  auto button = [this](const char* name, const TextEntry& text, int left) {
    auto* pressed = new SkinButton(UiText(text), this);
    pressed->setObjectName(name);
    pressed->setFont(WindowFont(16, true));
    pressed->SetFontColor(Qt::white);
    // Which of the two may be pressed tells the server how many players it may start with.
    pressed->SetGreyWhenDisabled(true);
    pressed->setGeometry(left, 244, 130, 34);
    return pressed;
  };
  okButton_ = button("OkButton", texts::Ok, 40);
  cancelButton_ = button("CancelButton", texts::Cancel, WindowWidth - 170);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelButton_, &QPushButton::clicked, this, &LanWaitDialog::reject);

  tickTimer_.setInterval(TickMs);
  connect(&tickTimer_, &QTimer::timeout, this, [this] { session_.WaitTick(); });
  tickTimer_.start();
  WaitChanged();
}

void LanWaitDialog::WaitChanged() {
  const WaitView& wait = session_.Wait();
  statusLine_->setText(QString::fromUtf8(WaitStatusText(wait.Status)));
  for (int player = 2; player <= 4; ++player)
    PlayerLine(player)->setVisible(wait.PlayersConnected >= player);
  okButton_->setEnabled(wait.OkEnabled);
  cancelButton_->setEnabled(wait.CancelEnabled);
}

void LanWaitDialog::Seated() { accept(); }

void LanWaitDialog::reject() {
  // Escape and the window's close button count as Cancel, and only while Cancel may be pressed.
  if (!cancelButton_->isEnabled()) return;
  session_.Cancel();
  QDialog::reject();
}

void LanWaitDialog::done(int result) {
  tickTimer_.stop();
  animation_->Stop();
  QDialog::done(result);
}

}  // namespace vantor
