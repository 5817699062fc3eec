#pragma once

#include <QString>

class QWidget;

namespace vantor {

// Shows a message about a record file in the program's message box, one
// line of the box per line of the message; an empty message shows nothing.
void ShowRecordNotice(const QString& message, QWidget* parent = nullptr);

}  // namespace vantor
