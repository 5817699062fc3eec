#include "DialogHeader.h"

#include <QPainter>

#include "LanguageTables.h"
#include "ResourcePack.h"
#include "TextDrawing.h"

namespace vantor {
namespace {

constexpr char GraphicsPack[] = "QelCGraph1.dll";
constexpr int IconSize = 48;
constexpr int IconFrames = 10;
constexpr QPoint IconPlace(35, 22);
constexpr int IconFrameMs = 100;
constexpr int TitlePixels = 40;

QString Localised(const QString& base) {
  return QString::fromStdString(LocalisedPictureName(base.toStdString(), CurrentLanguage()));
}

}  // namespace

DialogHeader::DialogHeader(QWidget* dialog, QString pictureName, QString ribbonName)
    : QWidget(dialog), pictureName_(std::move(pictureName)), ribbonName_(std::move(ribbonName)) {
  turn_.setInterval(IconFrameMs);
  connect(&turn_, &QTimer::timeout, this, [this] {
    frame_ = (frame_ + 1) % IconFrames;
    update(QRect(IconPlace, QSize(IconSize, IconSize)));
  });
}

void DialogHeader::SetTitle(const QString& title) {
  title_ = title;
  update();
}

void DialogHeader::ApplyDesign(AuxiliaryDesign design) {
  design_ = design;
  picture_ = QImage();
  ribbon_ = QImage();
  icons_ = QImage();
  turn_.stop();
  // The pack is read once here and closed again when it goes out of scope.
  if (const auto pack = pictures::ResourcePack::Open(GraphicsPack)) {
    switch (design) {
      case AuxiliaryDesign::Concise: picture_ = pack->Picture(Localised(pictureName_)); break;
      case AuxiliaryDesign::Aristocratic: picture_ = pack->Picture("GCap300"); break;
      case AuxiliaryDesign::Ribbons:
        picture_ = pack->Picture("GLenta280x090");
        ribbon_ = pack->Picture(Localised(ribbonName_));
        // A ribbon that reads the same in every language has one picture.
        if (ribbon_.isNull()) ribbon_ = pack->Picture(ribbonName_);
        break;
      case AuxiliaryDesign::Purple: icons_ = pack->Picture("GIcon48Opt"); break;
    }
  }
  if (!icons_.isNull()) turn_.start();
  resize(width(), HeaderHeight(design));
  update();
}

void DialogHeader::PaintTitle(QPainter& painter, const QRect& box, const QString& text,
                              const QFont& font, const QColor& colour) {
  // The largest size up to the design's that fits the box.
  QFont fitted = font;
  while (fitted.pixelSize() > 8 && QFontMetrics(fitted).horizontalAdvance(text) > box.width()) {
    fitted.setPixelSize(fitted.pixelSize() - 1);
  }
  painter.setFont(fitted);
  painter.setPen(colour);
  painter.drawText(box, Qt::AlignCenter, text);
}

void DialogHeader::PaintPlainBand(QPainter& painter) {
  // Dark under the yellow capitals of the aristocratic design, light under dark titles.
  const bool dark = design_ == AuxiliaryDesign::Aristocratic;
  QLinearGradient band(0, 0, 0, height());
  band.setColorAt(0, dark ? QColor(110, 110, 110) : QColor(245, 245, 245));
  band.setColorAt(1, dark ? QColor(40, 40, 40) : QColor(150, 150, 150));
  painter.fillRect(rect(), band);
  painter.setPen(QColor(90, 90, 90));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void DialogHeader::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QRect text = rect().adjusted(12, 4, -12, -4);
  switch (design_) {
    case AuxiliaryDesign::Concise:
      if (!picture_.isNull()) {
        painter.drawImage(rect(), picture_);
        return;
      }
      PaintPlainBand(painter);
      PaintTitle(painter, text, title_, SlotFont("serif", 26, true), QColor(40, 40, 40));
      return;
    case AuxiliaryDesign::Aristocratic:
      if (picture_.isNull()) {
        PaintPlainBand(painter);
      } else {
        painter.drawImage(rect(), picture_);
      }
      PaintTitle(painter, rect().adjusted(20, 6, -20, -6), title_.toUpper(),
                 SlotFont("serif", TitlePixels, true), Qt::yellow);
      return;
    case AuxiliaryDesign::Ribbons: {
      PaintPlainBand(painter);
      const QRect middle((width() - 280) / 2, (height() - 90) / 2, 280, 90);
      if (!picture_.isNull()) painter.drawImage(middle, picture_);
      if (!ribbon_.isNull()) {
        painter.drawImage(QRect(middle.x(), middle.y() + 5, 280, 80), ribbon_);
      } else {
        PaintTitle(painter, middle.adjusted(36, 20, -36, -20), title_, SlotFont("serif", 28, true),
                   picture_.isNull() ? QColor(40, 40, 40) : QColor(250, 210, 90));
      }
      return;
    }
    case AuxiliaryDesign::Purple:
      painter.fillRect(rect(), Qt::black);
      if (!icons_.isNull()) {
        painter.drawImage(QRect(IconPlace, QSize(IconSize, IconSize)), icons_,
                          QRect(frame_ * IconSize, 0, IconSize, IconSize));
      }
      PaintTitle(painter, rect().adjusted(IconPlace.x() + IconSize + 10, 8, -12, -8), title_,
                 SlotFont("serif", 30, true), PackTextColour);
      return;
  }
}

}  // namespace vantor
