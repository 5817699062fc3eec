#include "TFormSpeed.h"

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
#include "TQelCardsButton.h"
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

TFormSpeed::TFormSpeed(QWidget* parent) : QDialog(parent) {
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

  label0_ = new QLabel(UiText(texts::SelectAFlightSpeedOfCards), this);
  label0_->setObjectName("Label0");
  label0_->setGeometry(12, top, ClientWidth - 24, 22);
  top += 26;

  trackBar1_ = new QSlider(Qt::Horizontal, this);
  trackBar1_->setObjectName("TrackBar1");
  trackBar1_->setGeometry(12, top, ClientWidth - 24, 28);
  trackBar1_->setRange(SlowestFlightSpeed, FastestFlightSpeed);
  trackBar1_->setTickPosition(QSlider::TicksBelow);
  trackBar1_->setPageStep(1);
  trackBar1_->setValue(CurrentSettings().GameSpeed);
  top += 30;
  // The six numbers under the ticks.
  const int handle = style()->pixelMetric(QStyle::PM_SliderLength, nullptr, trackBar1_);
  for (int speed = SlowestFlightSpeed; speed <= FastestFlightSpeed; ++speed) {
    const int centre = trackBar1_->x() + handle / 2 +
                       QStyle::sliderPositionFromValue(SlowestFlightSpeed, FastestFlightSpeed,
                                                       speed, trackBar1_->width() - handle);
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

  button1_ = new TQelCardsButton(UiText(texts::Ok), this);
  button1_->setObjectName("Button1");
  button1_->setGeometry((ClientWidth - 90) / 2, top, 90, 30);
  StyleDialogButton(*button1_, design);
  connect(button1_, &QPushButton::clicked, this, &QDialog::accept);
  setFixedSize(ClientWidth, top + 44);

  connect(trackBar1_, &QSlider::valueChanged, this, &TFormSpeed::ChooseSpeed);
  connect(&timer48_, &QTimer::timeout, this, &TFormSpeed::Timer48Timer);
  timer48_.start(PreviewInterval(CurrentSettings().GameSpeed));
  DrawPreview();
}

void TFormSpeed::ChooseSpeed(int speed) {
  CurrentSettings().GameSpeed = speed;
  timer48_.setInterval(PreviewInterval(speed));
}

void TFormSpeed::Timer48Timer() {
  // Across and back again.
  const int travel = PreviewSize.width() - PreviewCard.width();
  step_ = (step_ + 1) % (2 * travel / PreviewStep);
  const int along = step_ * PreviewStep;
  cardLeft_ = along <= travel ? along : 2 * travel - along;
  DrawPreview();
}

void TFormSpeed::DrawPreview() {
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

void TFormSpeed::done(int result) {
  timer48_.stop();
  QDialog::done(result);
}

}  // namespace vantor
