#include "SpeedDialog.h"

#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QStyle>

#include "AuxiliaryDesign.h"
#include "DialogHeader.h"
#include "FlightSpeed.h"
#include "PictureNames.h"
#include "ProgramPictures.h"
#include "Settings.h"
#include "SkinButton.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

constexpr int ClientWidth = 320;
constexpr QSize PreviewSize(300, 100);
constexpr QSize PreviewCard(52, 70);
// How far the preview's card moves in one frame; the speed sets how often.
constexpr int PreviewStep = 6;

}  // namespace

SpeedDialog::SpeedDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("FormSpeed");
  setWindowTitle(UiText(texts::ChoiceOfSpeed));
  const AuxiliaryDesign design = CurrentAuxiliaryDesign();
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, DialogBackground(design));
  colours.setColor(QPalette::WindowText, DialogTextColour(design));
  setPalette(colours);

  header_ = new DialogHeader(this, "Speed", "GFormSpeed");
  header_->setGeometry(5, 5, ClientWidth - 10, HeaderHeight(design));
  header_->SetTitle(UiText(texts::ChoiceOfSpeed));
  header_->ApplyDesign(design);
  int top = header_->geometry().bottom() + 12;

  prompt_ = new QLabel(UiText(texts::SelectAFlightSpeedOfCards), this);
  prompt_->setObjectName("Prompt");
  prompt_->setGeometry(12, top, ClientWidth - 24, 22);
  top += 26;

  speedSlider_ = new QSlider(Qt::Horizontal, this);
  speedSlider_->setObjectName("SpeedSlider");
  speedSlider_->setGeometry(12, top, ClientWidth - 24, 28);
  speedSlider_->setRange(SlowestFlightSpeed, FastestFlightSpeed);
  speedSlider_->setTickPosition(QSlider::TicksBelow);
  speedSlider_->setPageStep(1);
  speedSlider_->setValue(CurrentSettings().GameSpeed);
  top += 30;
  // The six numbers under the ticks.
  const int handle = style()->pixelMetric(QStyle::PM_SliderLength, nullptr, speedSlider_);
  for (int speed = SlowestFlightSpeed; speed <= FastestFlightSpeed; ++speed) {
    const int centre = speedSlider_->x() + handle / 2 +
                       QStyle::sliderPositionFromValue(SlowestFlightSpeed, FastestFlightSpeed,
                                                       speed, speedSlider_->width() - handle);
    auto* number = new QLabel(QString::number(speed), this);
    number->setAlignment(Qt::AlignCenter);
    number->setGeometry(centre - 10, top, 20, 18);
  }
  top += 26;

  preview_ = new QLabel(this);
  preview_->setObjectName("ImagePreview");
  preview_->setGeometry((ClientWidth - PreviewSize.width()) / 2, top, PreviewSize.width(),
                        PreviewSize.height());
  cloth_ = pictures::ProgramPicture(pictures::BuiltInBackgroundName(true))
               .copy(QRect(QPoint(230, 200), PreviewSize));
  card_ = pictures::ProgramPicture(pictures::FaceName(4, 13, QString(), QString()))
              .scaled(PreviewCard, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  top += PreviewSize.height() + 14;

  okButton_ = new SkinButton(UiText(texts::Ok), this);
  okButton_->setObjectName("OkButton");
  okButton_->setGeometry((ClientWidth - 90) / 2, top, 90, 30);
  StyleDialogButton(*okButton_, design);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  setFixedSize(ClientWidth, top + 44);

  connect(speedSlider_, &QSlider::valueChanged, this, &SpeedDialog::ChooseSpeed);
  connect(&previewTimer_, &QTimer::timeout, this, &SpeedDialog::PreviewTick);
  previewTimer_.start(PreviewInterval(CurrentSettings().GameSpeed));
  DrawPreview();
}

void SpeedDialog::ChooseSpeed(int speed) {
  CurrentSettings().GameSpeed = speed;
  previewTimer_.setInterval(PreviewInterval(speed));
}

void SpeedDialog::PreviewTick() {
  // Across and back again.
  const int travel = PreviewSize.width() - PreviewCard.width();
  step_ = (step_ + 1) % (2 * travel / PreviewStep);
  const int along = step_ * PreviewStep;
  cardLeft_ = along <= travel ? along : 2 * travel - along;
  DrawPreview();
}

void SpeedDialog::DrawPreview() {
  QPixmap frame(PreviewSize);
  frame.fill(QColor(0, 128, 0));
  QPainter painter(&frame);
  painter.drawImage(0, 0, cloth_);
  painter.drawImage(cardLeft_, (PreviewSize.height() - PreviewCard.height()) / 2, card_);
  painter.setPen(Qt::black);
  painter.drawRect(frame.rect().adjusted(0, 0, -1, -1));
  painter.end();
  preview_->setPixmap(frame);
}

void SpeedDialog::done(int result) {
  previewTimer_.stop();
  QDialog::done(result);
}

}  // namespace vantor
