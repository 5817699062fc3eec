#include "MusicButtons.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "CursorSet.h"
#include "PictureBox.h"
#include "ProgramPictures.h"
#include "RadioAndMusic.h"
#include "RadioLayout.h"
#include "TextDrawing.h"

namespace vantor {
namespace {

constexpr int VolumeTextHeight = 14;

}  // namespace

MusicButtons::MusicButtons(QWidget* window, const QImage* background, RadioAndMusic& music)
    : QObject(window), window_(window), music_(music) {
  const char* names[] = {"MusicPlayButton", "MusicNextButton", "MusicVolumeButton"};
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    auto* button = new PictureBox(window, background);
    button->setObjectName(names[i]);
    button->setProperty(CursorRoleProperty, static_cast<int>(CursorRole::Hand));
    button->installEventFilter(this);
    button->hide();
    buttons_[i] = button;
  }
}

void MusicButtons::Layout(const WindowScale& scale, bool startScreenUp) {
  shown_ = scale.S >= radio::MusicButtonsLeastFactor && !startScreenUp && music_.Music().Offered();
  const auto places = radio::MusicButtonPlaces(window_->height());
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (shown_) buttons_[i]->Place(places[i]);
    buttons_[i]->setVisible(shown_);
    if (shown_) buttons_[i]->raise();
  }
  Draw();
}

void MusicButtons::Draw() {
  if (!shown_) {
    balloon_.Close();
    return;
  }
  for (Button button : {PlayPause, Next, Volume}) DrawButton(button, false);
  if (balloon_.isVisible()) balloon_.ShowAt(QCursor::pos(), {}, music_.Music().Hint());
}

void MusicButtons::DrawButton(Button button, bool pressed) {
  PictureBox* box = buttons_[button];
  const radio::OnlineMusic& music = music_.Music();
  const char* name = button == PlayPause ? (music.Playing() ? "MP_Pause" : "MP_Play")
                     : button == Next    ? "MP_Next"
                                         : "MP_Volume";
  box->RepaintFromBackground();
  QPainter painter(&box->Canvas());
  const QPoint shift = pressed ? QPoint(1, 1) : QPoint();
  painter.drawImage(shift, pictures::ProgramPicture(name));
  if (button == Volume) {
    painter.setFont(SlotFont("decor", VolumeTextHeight));
    painter.setPen(Qt::yellow);
    painter.drawText(box->rect().translated(shift), Qt::AlignCenter,
                     QString::number(music.Volume()));
  }
  box->update();
}

void MusicButtons::Release(Button button, int x) {
  radio::OnlineMusic& music = music_.Music();
  switch (button) {
    case PlayPause: music.PlayPause(); break;
    case Next: music.Next(); break;
    case Volume: music.VolumeClick(x); break;
  }
}

bool MusicButtons::eventFilter(QObject* watched, QEvent* event) {
  const auto found = std::find(buttons_.begin(), buttons_.end(), watched);
  if (found == buttons_.end()) return false;
  const auto button = static_cast<Button>(found - buttons_.begin());
  switch (event->type()) {
    case QEvent::MouseButtonPress: DrawButton(button, true); return true;
    case QEvent::MouseButtonRelease:
      Release(button, static_cast<QMouseEvent*>(event)->position().toPoint().x());
      Draw();
      return true;
    case QEvent::Enter:
      if (button == PlayPause) balloon_.ShowAt(QCursor::pos(), {}, music_.Music().Hint());
      return false;
    case QEvent::Leave: balloon_.Close(); return false;
    default: return false;
  }
}

}  // namespace vantor
