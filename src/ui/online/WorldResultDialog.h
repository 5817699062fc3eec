#pragma once

#include <QDialog>

class QLabel;

namespace vantor {

struct Settings;
class SkinButton;

// "World Top Ten": offers to send the cycle score to the world list under the
// passport's nick, country and city, and shows the place it earned.
class WorldResultDialog : public QDialog {
  Q_OBJECT

 public:
  WorldResultDialog(Settings& settings, int cycleScore, QWidget* parent = nullptr);

  SkinButton* SendButton() const { return send_; }
  SkinButton* PassportButton() const { return passport_; }
  QString Place() const;
  bool Sent() const { return sent_; }
  void Send();
  // After the passport window: a nick in Cyrillic letters may no longer send.
  void PassportEdited();

 private:
  void ShowPassport();

  Settings& settings_;
  int cycleScore_;
  bool sent_ = false;
  QLabel* nick_ = nullptr;
  QLabel* country_ = nullptr;
  QLabel* city_ = nullptr;
  QLabel* sex_ = nullptr;
  QLabel* place_ = nullptr;
  SkinButton* send_ = nullptr;
  SkinButton* passport_ = nullptr;
};

}  // namespace vantor
