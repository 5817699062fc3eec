#pragma once

#include <QCursor>

namespace vantor {

// The program's own cursors, drawn in red: "CURARROW", "CURHAND", "CURWAIT",
// "CUREDIT". The wait cursor turns through WaitCursorFrames frames.
inline constexpr int WaitCursorFrames = 8;

QCursor OwnArrowCursor();
QCursor OwnHandCursor();
QCursor OwnWaitCursor(int frame);
QCursor OwnEditCursor();

}  // namespace vantor
