#pragma once

#include <QDialog>
#include <QStringList>
#include <QTimer>
#include <string_view>

class QLabel;

namespace vantor {

class SkinButton;

// The end of a cycle of twenty games: the club place reached (1 the best,
// 2..10 in the club, 0 none) with its picture, its lines and its sound.
class CycleEndWindow : public QDialog {
  Q_OBJECT

 public:
  // `lanGame` names the title a first place earns.
  CycleEndWindow(int place, int cycleScore, bool lanGame, bool animation,
                 QWidget* parent = nullptr);

  // The sound of the outcome, played as the window opens.
  static std::string_view Sound(int place);
  // The lines shown, top to bottom.
  static QStringList Lines(int place, int cycleScore, bool lanGame);

  // A club account's cycle: the account badge, and below the top ten the
  // result with the place it reached.
  void MarkAsAccountResult(int place, int cycleScore);

  // One step of the animated picture; the window's timer calls it while the picture moves.
  void AnimationTick();
  bool Animating() const { return animation_.isActive(); }
  int Frame() const { return frame_; }
  SkinButton* OkButton() const { return okButton_; }

 private:
  void ShowFrame();

  int place_;
  int frame_;
  QTimer animation_;
  QLabel* picture_;
  SkinButton* okButton_;
};

}  // namespace vantor
