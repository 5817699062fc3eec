#include "Salute.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QThread>
#include <QWidget>

#include "ResourcePack.h"
#include "Settings.h"

namespace vantor {
namespace {

constexpr char GraphicsPack[] = "QelCGraph1.dll";

// The firework's square over the window; it lets the mouse through. Each
// frame is painted at once, since nothing else runs while it lasts.
class SaluteSquare : public QWidget {
 public:
  SaluteSquare(QWidget* window, const QRect& place) : QWidget(window) {
    setObjectName(SaluteName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(place);
  }
  void Show(const QImage& picture) {
    picture_ = picture;
    repaint();
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture_); }

 private:
  QImage picture_;
};

}  // namespace

QImage SaluteStrip() {
  const auto pack = pictures::ResourcePack::Open(GraphicsPack);
  return pack ? pack->Picture("GTouch") : QImage();
}

QImage SaluteFrame(const QImage& strip, const QImage& windowPiece, int frame) {
  QImage composed = windowPiece.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&composed);
  painter.drawImage(QPoint(0, 0), strip,
                    QRect((frame - 1) * SaluteSize, 0, SaluteSize, SaluteSize));
  return composed;
}

bool PlaySalute(QWidget* window, QPoint centre) {
  const QImage strip = SaluteStrip();
  if (strip.isNull() || window == nullptr) return false;
  const QRect place(centre - QPoint(SaluteSize / 2, SaluteSize / 2), QSize(SaluteSize, SaluteSize));
  QImage saved(place.size(), QImage::Format_ARGB32_Premultiplied);
  saved.fill(Qt::black);
  window->render(&saved, QPoint(), QRegion(place));
  SaluteSquare square(window, place);
  square.raise();
  square.show();
  for (int frame = 1; frame <= SaluteFrames; ++frame) {
    square.Show(SaluteFrame(strip, saved, frame));
    QThread::msleep(SaluteFrameMs);
  }
  square.Show(saved);
  return true;
}

SaluteOnButtons::SaluteOnButtons() { qApp->installEventFilter(this); }

bool SaluteOnButtons::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease || !CurrentSettings().SaluteButtons) return false;
  auto* button = qobject_cast<QPushButton*>(watched);
  const auto* release = static_cast<QMouseEvent*>(event);
  if (button == nullptr || !button->isEnabled() || release->button() != Qt::LeftButton)
    return false;
  const QPoint at = release->position().toPoint();
  if (!button->rect().contains(at)) return false;
  PlaySalute(button->window(), button->mapTo(button->window(), at));
  return false;
}

}  // namespace vantor
