#include "CycleEndWindow.h"

#include <QLabel>
#include <QPixmap>

#include "ProgramPictures.h"
#include "RecordPictures.h"
#include "SkinButton.h"
#include "TextEntries.h"
#include "UiText.h"
#include "WindowFont.h"

namespace vantor {
namespace {

constexpr int WindowWidth = 470;
constexpr int WindowHeight = 250;
constexpr int FrameMs = 80;
constexpr int TextLeft = 150;

}  // namespace

std::string_view CycleEndWindow::Sound(int place) {
  if (place == 1) return "WFiBest";
  return place >= 2 ? "WFiGood" : "WFiBads";
}

QStringList CycleEndWindow::Lines(int place, int cycleScore, bool lanGame) {
  const QString result = UiText(texts::Result) + ": " + QString::number(cycleScore);
  if (place == 1) {
    return {
        UiText(texts::Congratulations), UiText(texts::YourResultTheBest), result,
        UiText(lanGame ? texts::YouBecomeABachelorOfTheOrder : texts::YouBecomeAMasterOfTheOrder)};
  }
  if (place >= 2) {
    return {UiText(texts::Congratulations), UiText(texts::GoodResult), result,
            UiText(texts::YouHaveHittedInTopTenPlayers)};
  }
  return {UiText(texts::OurRegrets), UiText(texts::YourResultKeepsToWishBest), result,
          UiText(texts::YouHaveNotHittedInTenBestPlayers)};
}

CycleEndWindow::CycleEndWindow(int place, int cycleScore, bool lanGame, bool animation,
                               QWidget* parent)
    : QDialog(parent), place_(place), frame_(StillFrame(place)) {
  setObjectName("CycleEndWindow");
  setWindowTitle(UiText(texts::TheCompletionOfGame));
  setFixedSize(WindowWidth, WindowHeight);
  setStyleSheet("QDialog#CycleEndWindow { background: #f4ecd8; }");

  picture_ = new QLabel(this);
  picture_->setObjectName("Picture");
  picture_->setGeometry(15, 15, RecordPictureSize, RecordPictureSize);
  ShowFrame();
  if (place_ >= 1) {
    auto* medal = new QLabel(this);
    medal->setObjectName("ImageMedal");
    medal->setPixmap(QPixmap::fromImage(MedalPicture(place_)));
    medal->setGeometry(43, 145, 64, 84);
  }

  const QStringList lines = Lines(place, cycleScore, lanGame);
  const QString colours[] = {"#800000", "#000080", "#000080", "#006000"};
  for (int i = 0; i < lines.size(); ++i) {
    auto* line = new QLabel(lines[i], this);
    line->setObjectName(QString("Line%1").arg(i + 1));
    line->setTextFormat(Qt::PlainText);
    line->setFont(WindowFont(i == 0 ? 22 : 16, true));
    line->setStyleSheet("color: " + colours[i] + ";");
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    line->setGeometry(TextLeft, 14 + i * 40, WindowWidth - TextLeft - 10, 38);
  }

  okButton_ = new SkinButton(UiText(texts::Ok), this);
  okButton_->setObjectName("OkButton");
  okButton_->setFont(WindowFont(16, true));
  okButton_->SetFontColor(Qt::white);
  okButton_->setGeometry(TextLeft + (WindowWidth - TextLeft - 10 - 120) / 2, 200, 120, 32);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

  if (animation) {
    // The pictures of a club place run once and rest on their last frame;
    // the rain of a missed place goes on.
    frame_ = 0;
    ShowFrame();
    animation_.setInterval(FrameMs);
    connect(&animation_, &QTimer::timeout, this, &CycleEndWindow::AnimationTick);
    animation_.start();
  }
}

void CycleEndWindow::MarkAsAccountResult(int place, int cycleScore) {
  auto* badge = new QLabel(this);
  badge->setObjectName("AccountBadge");
  badge->setPixmap(QPixmap::fromImage(pictures::ProgramPicture("Account48"))
                       .scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  badge->setGeometry(WindowWidth - 42, WindowHeight - 42, 32, 32);
  if (place <= 10) return;
  auto* result = findChild<QLabel*>("Line3");
  result->setText(UiText(texts::Result) + ": " + QString::number(cycleScore) + " ; " +
                  UiText(texts::Place) + ": " + QString::number(place));
}

void CycleEndWindow::AnimationTick() {
  frame_ = (frame_ + 1) % RecordPictureFrames;
  ShowFrame();
  if (place_ >= 1 && frame_ == RecordPictureFrames - 1) animation_.stop();
}

void CycleEndWindow::ShowFrame() {
  picture_->setPixmap(QPixmap::fromImage(EndOfCyclePicture(place_, frame_)));
}

}  // namespace vantor
