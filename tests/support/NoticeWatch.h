#pragma once

#include <QStringList>
#include <QTimer>

namespace vantor::testing_support {

// Closes every message box that opens while it lives and keeps its lines
// (joined by a line feed), so that a test never waits on a modal box.
class NoticeWatch {
 public:
  NoticeWatch();

  QStringList Notices;

 private:
  QTimer timer_;
};

}  // namespace vantor::testing_support
