#pragma once

#include <QLabel>
#include <QTimer>

namespace vantor {

// A hint in a balloon: a title over a line, a red border on pale yellow,
// gone after five seconds or when the mouse leaves what it explains.
class BalloonHint : public QLabel {
 public:
  BalloonHint();

  // Shows the hint just below `globalPoint`; without a title, the line alone.
  void ShowAt(const QPoint& globalPoint, const QString& title, const QString& line);
  void Close();

 private:
  QTimer lifetime_;
};

}  // namespace vantor
