#pragma once

#include <QTimer>
#include <QWidget>

namespace vantor {

// The four suit signs in a row, one lit after the other, while the wait lasts.
class WaitAnimation : public QWidget {
  Q_OBJECT

 public:
  explicit WaitAnimation(QWidget* parent = nullptr);
  void Stop() { timer_.stop(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QTimer timer_;
  int lit_ = 0;
};

}  // namespace vantor
