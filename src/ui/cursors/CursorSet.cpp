#include "CursorSet.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>

#include "OwnCursors.h"
#include "Settings.h"

namespace vantor {
namespace {

constexpr int WaitFrameMs = 100;

bool IsTextField(const QWidget* control) {
  return qobject_cast<const QLineEdit*>(control) != nullptr ||
         qobject_cast<const QTextEdit*>(control) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(control) != nullptr;
}

bool IsClickable(const QWidget* control) {
  return qobject_cast<const QAbstractButton*>(control) != nullptr ||
         qobject_cast<const QComboBox*>(control) != nullptr ||
         qobject_cast<const QAbstractItemView*>(control) != nullptr ||
         qobject_cast<const QTabBar*>(control) != nullptr ||
         qobject_cast<const QAbstractSlider*>(control) != nullptr;
}

}  // namespace

QCursor RoleCursor(CursorRole role, bool own) {
  switch (role) {
    case CursorRole::Hand: return own ? OwnHandCursor() : QCursor(Qt::PointingHandCursor);
    case CursorRole::Wait: return own ? OwnWaitCursor(0) : QCursor(Qt::WaitCursor);
    case CursorRole::Edit: return own ? OwnEditCursor() : QCursor(Qt::IBeamCursor);
    case CursorRole::Arrow: break;
  }
  return own ? OwnArrowCursor() : QCursor(Qt::ArrowCursor);
}

QCursor RoleCursor(CursorRole role) { return RoleCursor(role, CurrentSettings().OwnCursors); }

CursorRole ControlCursorRole(const QWidget* control) {
  const QVariant marked = control->property(CursorRoleProperty);
  if (marked.isValid()) return static_cast<CursorRole>(marked.toInt());
  if (IsTextField(control)) return CursorRole::Edit;
  if (IsClickable(control)) return CursorRole::Hand;
  // The visible area of a list or text field is a control of its own.
  const QWidget* parent = control->parentWidget();
  if (parent != nullptr && !control->isWindow()) {
    if (const auto* view = qobject_cast<const QAbstractScrollArea*>(parent);
        view && view->viewport() == control) {
      return ControlCursorRole(parent);
    }
  }
  return CursorRole::Arrow;
}

void ApplyCursors(QWidget* window, bool own) {
  const QCursor cursors[] = {RoleCursor(CursorRole::Arrow, own), RoleCursor(CursorRole::Hand, own),
                             RoleCursor(CursorRole::Wait, own), RoleCursor(CursorRole::Edit, own)};
  auto apply = [&](QWidget* control) {
    control->setCursor(cursors[static_cast<int>(ControlCursorRole(control))]);
  };
  apply(window);
  for (QWidget* control : window->findChildren<QWidget*>()) apply(control);
}

void ApplyCursorsEverywhere() {
  const bool own = CurrentSettings().OwnCursors;
  for (QWidget* window : QApplication::topLevelWidgets()) ApplyCursors(window, own);
}

CursorKeeper::CursorKeeper() { qApp->installEventFilter(this); }

bool CursorKeeper::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->isWindow()) ApplyCursors(widget, CurrentSettings().OwnCursors);
  }
  return false;
}

WaitCursor::WaitCursor() {
  QApplication::setOverrideCursor(RoleCursor(CursorRole::Wait));
  if (!CurrentSettings().OwnCursors) return;
  turn_.setInterval(WaitFrameMs);
  QObject::connect(&turn_, &QTimer::timeout, [this] {
    frame_ = (frame_ + 1) % WaitCursorFrames;
    QApplication::changeOverrideCursor(OwnWaitCursor(frame_));
  });
  turn_.start();
}

WaitCursor::~WaitCursor() {
  turn_.stop();
  QApplication::restoreOverrideCursor();
}

}  // namespace vantor
