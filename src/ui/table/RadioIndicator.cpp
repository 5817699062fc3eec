#include "RadioIndicator.h"

#include <QContextMenuEvent>
#include <QPainter>

#include "CursorSet.h"
#include "ProgramPictures.h"
#include "RadioAndMusic.h"
#include "RadioLayout.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

constexpr QPoint ShelfPlace(0, 71);
constexpr QPoint RadioSetPlace(37, 6);

}  // namespace

RadioIndicator::RadioIndicator(QWidget* parent, const QImage* background, RadioAndMusic& radio)
    : PictureBox(parent, background), radio_(radio) {
  setObjectName("RadioIndicator");
  setProperty(CursorRoleProperty, static_cast<int>(CursorRole::Hand));
  hide();
  connect(&radio, &RadioAndMusic::Changed, this, &RadioIndicator::Draw);
}

void RadioIndicator::Layout(const WindowScale& scale, const QRect& animation,
                            const QRect& newPlayer, const QRect& lastProfile, int clientHeight) {
  if (scale.S < radio::IndicatorLeastFactor) {
    hide();
    return;
  }
  Place(QRect(radio::IndicatorPosition(animation.right() + 1, newPlayer.left(),
                                       lastProfile.bottom() + 1, clientHeight),
              radio::IndicatorSize));
  Draw();
  show();
}

void RadioIndicator::Draw() {
  if (Canvas().isNull()) return;
  RepaintFromBackground();
  const radio::Radio& radio = radio_.Radio();
  QPainter painter(&Canvas());
  painter.drawImage(ShelfPlace, pictures::ProgramPicture("GPolkaNw"));
  painter.drawImage(RadioSetPlace, pictures::ProgramPicture("GRadioA"));
  painter.drawImage(RadioSetPlace, pictures::ProgramPicture(radio::IndicatorStatePicture(
                                       radio.Available(), radio.State().On)));
  update();
}

void RadioIndicator::enterEvent(QEnterEvent* event) {
  balloon_.ShowAt(mapToGlobal(event->position().toPoint()), UiText(texts::QelInternetRadio) + ":",
                  radio_.Radio().State().Current.Name);
  PictureBox::enterEvent(event);
}

void RadioIndicator::leaveEvent(QEvent* event) {
  balloon_.Close();
  PictureBox::leaveEvent(event);
}

void RadioIndicator::mouseReleaseEvent(QMouseEvent* event) {
  balloon_.Close();
  if (event->button() == Qt::LeftButton) radio_.ToggleRadio(window());
  if (event->button() == Qt::RightButton) radio_.OpenRadioWindow(window());
}

void RadioIndicator::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

}  // namespace vantor
