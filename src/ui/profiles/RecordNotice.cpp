#include "RecordNotice.h"

#include <QStringList>

#include "NoticeBox.h"

namespace vantor {

void ShowRecordNotice(const QString& message, QWidget* parent) {
  if (message.isEmpty()) return;
  QString plain = message;
  plain.remove('\r');
  const QStringList lines = plain.split('\n');
  ShowNotice(lines.value(0), lines.value(1), lines.value(2), parent);
}

}  // namespace vantor
