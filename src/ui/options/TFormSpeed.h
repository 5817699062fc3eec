#pragma once

#include <QDialog>
#include <QImage>
#include <QTimer>

class QLabel;
class QSlider;

namespace vantor {

class DialogHeader;
class TQelCardsButton;

// The speed dialog: a track bar of the six flight speeds and a preview of a
// card flying at the chosen one. Moving the bar changes the speed at once.
class TFormSpeed : public QDialog {
  Q_OBJECT

 public:
  explicit TFormSpeed(QWidget* parent = nullptr);

  QSlider* TrackBar1() const { return trackBar1_; }
  const QTimer& Timer48() const { return timer48_; }
  // The preview's card, its left edge in the preview.
  int PreviewCardLeft() const { return cardLeft_; }

 protected:
  void done(int result) override;

 private:
  void ChooseSpeed(int speed);
  void Timer48Timer();
  void DrawPreview();

  DialogHeader* header_ = nullptr;
  QLabel* label0_ = nullptr;
  QSlider* trackBar1_ = nullptr;
  QLabel* preview_ = nullptr;
  TQelCardsButton* button1_ = nullptr;
  QTimer timer48_;
  QImage cloth_;
  QImage card_;
  int cardLeft_ = 0;
  int step_ = 0;
};

}  // namespace vantor
