#pragma once

#include <QDialog>
#include <QTimer>
#include <array>

class QLabel;

namespace vantor {

class LanSession;
class SkinButton;
class WaitAnimation;

// The wait window ("Please, wait..."): the server sees its clients arrive and
// starts the game with one or three of them; a client waits for its seat.
// It closes accepted when the game may start: the server's Ok, or the
// client's seat assignment (Seated). Cancel and Escape give up the LAN game.
class LanWaitDialog : public QDialog {
  Q_OBJECT

 public:
  LanWaitDialog(LanSession& session, QWidget* parent = nullptr);

  QLabel* StatusLine() const { return statusLine_; }
  QLabel* PlayerLine(int player) const { return playerLines_[player - 2]; }  // players 2..4
  SkinButton* OkButton() const { return okButton_; }
  SkinButton* CancelButton() const { return cancelButton_; }

  // Shows the session's wait state again.
  void WaitChanged();
  // A client's seat came: the game may start.
  void Seated();

  void reject() override;
  void done(int result) override;

 private:
  LanSession& session_;
  QLabel* statusLine_;
  std::array<QLabel*, 3> playerLines_{};
  WaitAnimation* animation_;
  SkinButton* okButton_;
  SkinButton* cancelButton_;
  QTimer tickTimer_;
};

}  // namespace vantor
