#include "BalloonHint.h"

namespace vantor {
namespace {

constexpr int ShownMs = 5000;
constexpr int PointSize = 9;

}  // namespace

BalloonHint::BalloonHint() : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
  setObjectName("BalloonHint");
  setTextFormat(Qt::RichText);
  setStyleSheet(
      "QLabel { background: rgb(255, 255, 225); color: black;"
      " border: 1px solid red; border-radius: 6px; padding: 4px 8px; }");
  QFont font = this->font();
  font.setPointSize(PointSize);
  setFont(font);
  lifetime_.setSingleShot(true);
  lifetime_.setInterval(ShownMs);
  connect(&lifetime_, &QTimer::timeout, this, &QWidget::hide);
}

void BalloonHint::ShowAt(const QPoint& globalPoint, const QString& title, const QString& line) {
  const QString heading = title.isEmpty() ? QString() : "<b>" + title.toHtmlEscaped() + "</b><br>";
  setText(heading + line.toHtmlEscaped());
  adjustSize();
  move(globalPoint + QPoint(0, 20));
  show();
  raise();
  lifetime_.start();
}

void BalloonHint::Close() {
  lifetime_.stop();
  hide();
}

}  // namespace vantor
