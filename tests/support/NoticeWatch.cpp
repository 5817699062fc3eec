#include "NoticeWatch.h"

#include <QApplication>
#include <QLabel>

#include "NoticeBox.h"

namespace vantor::testing_support {

NoticeWatch::NoticeWatch() {
  timer_.setInterval(5);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    auto* box = qobject_cast<NoticeBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    QStringList lines;
    for (int line = 1; line <= 3; ++line) {
      if (!box->Label(line)->text().isEmpty()) lines << box->Label(line)->text();
    }
    Notices << lines.join('\n');
    box->accept();
  });
  timer_.start();
}

}  // namespace vantor::testing_support
