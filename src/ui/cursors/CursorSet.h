#pragma once

#include <QCursor>
#include <QObject>
#include <QTimer>

class QWidget;

namespace vantor {

// The four cursors the program uses: arrow over windows and panels, hand
// over buttons, lists and clickable pictures, wait during downloads, edit
// over text fields.
enum class CursorRole { Arrow, Hand, Wait, Edit };

// A control that is neither a button nor a text field but should show a
// role's cursor (a clickable picture) carries the role under this property.
inline constexpr char CursorRoleProperty[] = "cursorRole";

// The cursor of a role: the program's own red set, or the system's.
QCursor RoleCursor(CursorRole role, bool own);
// The same in the set the settings choose.
QCursor RoleCursor(CursorRole role);

// The role a control takes by its kind.
CursorRole ControlCursorRole(const QWidget* control);
// Gives the window and every control on it the cursor of its role.
void ApplyCursors(QWidget* window, bool own);
// The same for every window open now, when the set is switched.
void ApplyCursorsEverywhere();

// Gives every window its cursors when it is shown. One lives for the run.
class CursorKeeper : public QObject {
 public:
  CursorKeeper();
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// The wait cursor over the whole program while it lives. The program's own
// wait cursor turns as long as events are handled meanwhile (a download
// waits in its own event loop); where nothing runs it stands on one frame.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  QTimer turn_;
  int frame_ = 0;
};

}  // namespace vantor
