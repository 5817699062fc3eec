#pragma once

#include <QDialog>
#include <QImage>
#include <QTimer>

class QLabel;
class QSlider;

namespace vantor {

class DialogHeader;
class SkinButton;

// The speed dialog: a track bar of the six flight speeds and a preview of a
// card flying at the chosen one. Moving the bar changes the speed at once.
class SpeedDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SpeedDialog(QWidget* parent = nullptr);

  QSlider* SpeedSlider() const { return speedSlider_; }
  const QTimer& PreviewTimer() const { return previewTimer_; }
  // The preview's card, its left edge in the preview.
  int PreviewCardLeft() const { return cardLeft_; }

 protected:
  void done(int result) override;

 private:
  void ChooseSpeed(int speed);
  void PreviewTick();
  void DrawPreview();

  DialogHeader* header_ = nullptr;
  QLabel* prompt_ = nullptr;
  QSlider* speedSlider_ = nullptr;
  QLabel* preview_ = nullptr;
  SkinButton* okButton_ = nullptr;
  QTimer previewTimer_;
  QImage cloth_;
  QImage card_;
  int cardLeft_ = 0;
  int step_ = 0;
};

}  // namespace vantor
