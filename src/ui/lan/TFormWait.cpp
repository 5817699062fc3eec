#include "TFormWait.h"

#include <QLabel>

#include "LanSession.h"
#include "LanTexts.h"
#include "TQelCardsButton.h"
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

TFormWait::TFormWait(LanSession& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("TFormWait");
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
  label1_ = line("Label1", 52, 15, "#000080");
  label1_->setWordWrap(true);
  label1_->setGeometry(20, 50, WindowWidth - 40, 44);
  const TextEntry* playerTexts[] = {&texts::TheSecondPlayerWasConnected,
                                    &texts::TheThirdPlayerWasConnected,
                                    &texts::TheFourthPlayerWasConnected};
  for (int player = 2; player <= 4; ++player) {
    QLabel* connected =
        line(qPrintable(QString("Label%1").arg(player)), 100 + 24 * (player - 2), 14, "#006000");
    connected->setText(UiText(*playerTexts[player - 2]));
    playerLines_[player - 2] = connected;
  }
  animation_ = new WaitAnimation(this);
  animation_->setGeometry((WindowWidth - 160) / 2, 176, 160, 48);

  auto button = [this](const char* name, const TextEntry& text, int left) {
    auto* pressed = new TQelCardsButton(UiText(text), this);
    pressed->setObjectName(name);
    pressed->setFont(WindowFont(16, true));
    pressed->SetFontColor(Qt::white);
    // Which of the two may be pressed tells the server how many players it may start with.
    pressed->SetGrayDis(true);
    pressed->setAutoDefault(false);
    pressed->setGeometry(left, 244, 130, 34);
    return pressed;
  };
  button1_ = button("Button1", texts::Ok, 40);
  button2_ = button("Button2", texts::Cancel, WindowWidth - 170);
  connect(button1_, &QPushButton::clicked, this, &QDialog::accept);
  connect(button2_, &QPushButton::clicked, this, &TFormWait::reject);

  timer1_.setInterval(TickMs);
  connect(&timer1_, &QTimer::timeout, this, [this] { session_.WaitTick(); });
  timer1_.start();
  WaitChanged();
}

void TFormWait::WaitChanged() {
  const WaitView& wait = session_.Wait();
  label1_->setText(QString::fromUtf8(WaitStatusText(wait.Status)));
  for (int player = 2; player <= 4; ++player)
    PlayerLine(player)->setVisible(wait.PlayersConnected >= player);
  button1_->setEnabled(wait.OkEnabled);
  button2_->setEnabled(wait.CancelEnabled);
}

void TFormWait::Seated() { accept(); }

void TFormWait::reject() {
  // Escape and the window's close button count as Cancel, and only while Cancel may be pressed.
  if (!button2_->isEnabled()) return;
  session_.Cancel();
  QDialog::reject();
}

void TFormWait::done(int result) {
  timer1_.stop();
  animation_->Stop();
  QDialog::done(result);
}

}  // namespace vantor
